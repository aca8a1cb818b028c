#include "platform/ui/messages/modal_dialog.h"

#include <QApplication>
#include <QDialog>

namespace zv::ui
{

namespace
{
ModalResponder* installedModalResponder = nullptr;
} // namespace

int execModal(QDialog& dialog)
{
    if (installedModalResponder)
        return installedModalResponder->run(dialog);
    return dialog.exec();
}

ModalResponder::ModalResponder() : previous_(installedModalResponder)
{
    installedModalResponder = this;
}

ModalResponder::~ModalResponder()
{
    installedModalResponder = previous_;
}

ModalResponder* ModalResponder::installed()
{
    return installedModalResponder;
}

void ModalResponder::next(Answer answer)
{
    queue_.push_back(std::move(answer));
}

int ModalResponder::run(QDialog& dialog)
{
    shown_ << (dialog.windowTitle().isEmpty() ? dialog.objectName() : dialog.windowTitle());
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    if (watcher_)
        watcher_(dialog);
    if (!queue_.empty()) {
        Answer answer = std::move(queue_.front());
        queue_.pop_front();
        answer(dialog);
    }
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

} // namespace zv::ui
