#include "platform/ui/messages/input_hint.h"

#include <QStatusBar>
#include <QToolTip>
#include <QWidget>

namespace zv::ui
{

namespace
{

std::function<void(const QString&)>& mainStatusHint()
{
    static std::function<void(const QString&)> show;
    return show;
}

} // namespace

void explainInput(QWidget* box, const QString& text)
{
    if (!box)
        return;
    if (QStatusBar* own = box->window()->findChild<QStatusBar*>())
        own->showMessage(text, InputHintTimeout);
    else if (mainStatusHint())
        mainStatusHint()(text);
    if (box->isVisible())
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), text, box);
}

void setMainStatusHint(std::function<void(const QString& text)> show)
{
    mainStatusHint() = std::move(show);
}

} // namespace zv::ui
