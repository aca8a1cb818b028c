#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QDialog;
class QWidget;

namespace zv::ui
{

// Shows a dialog modally and returns its result (QDialog::Accepted or Rejected). Every modal
// window of the program is run through this call, so that a test can answer it (ModalResponder).
int execModal(QDialog& dialog);
// A new dialog of class `Dialog` over `parent`, shown modally as above; gone again after.
template <class Dialog> int execModal(QWidget* parent)
{
    Dialog dialog(parent);
    return execModal(dialog);
}

// For tests: while it lives, each modal dialog run through execModal is shown without a modal
// event loop and handed to the next queued answer, which clicks, types or closes it; a dialog the
// answer leaves open is rejected. With the queue empty a dialog is rejected at once and recorded.
// Responders nest: the one installed before comes back when this one ends.
class ModalResponder
{
  public:
    using Answer = std::function<void(QDialog&)>;

    ModalResponder();
    ~ModalResponder();
    ModalResponder(const ModalResponder&) = delete;
    ModalResponder& operator=(const ModalResponder&) = delete;

    // The next modal dialog is handed to this answer.
    void next(Answer answer);
    // Answers not used yet.
    int pending() const { return static_cast<int>(queue_.size()); }
    // The window titles of the dialogs shown, in order (the object name where a title is empty).
    const QStringList& shown() const { return shown_; }
    // Every dialog shown is first handed to the watcher, shown and laid out, before its answer.
    void watch(Answer watcher) { watcher_ = std::move(watcher); }

    int run(QDialog& dialog);
    // The responder answering now; nullptr when the dialogs are shown.
    static ModalResponder* installed();

  private:
    ModalResponder* previous_;
    std::deque<Answer> queue_;
    QStringList shown_;
    Answer watcher_;
};

} // namespace zv::ui
