#pragma once

#include "platform/ui/messages/message_box.h"

#include <QList>
#include <deque>

namespace zv::ui
{

// One box as the program asked for it, with the answer it got.
struct ShownBox {
    enum class Kind { Message, Input };
    Kind kind = Kind::Message;
    MessageIcon icon = MessageIcon::None; // None for input boxes
    QString caption;
    QString text;                                // message text, or the prompt of an input box
    MessageButtons buttons = MessageButtons::Ok; // OkCancel for input boxes
    MessageButton defaultButton = MessageButton::Ok;
    QString defaultText; // input boxes: the proposed text
    MessageButton answer = MessageButton::Ok;
    QString answerText; // input boxes answered with OK: the text returned
};

// For tests: while it lives, every message and input box is recorded and answered from a queue
// instead of being shown. With the queue empty, a message box is answered with the default answer
// (when the box offers it) or its default button, an input box with OK and its proposed text.
// A scripted answer that the box does not offer throws std::logic_error. Guards nest: the
// responder installed before comes back when this one ends.
class ScriptedResponder final : public MessageResponder
{
  public:
    ScriptedResponder();
    ~ScriptedResponder() override;
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    // The next box is answered with this button (an input box: OK with its proposed text, or Cancel).
    void answer(MessageButton button);
    // The next box is an input box answered with OK and this text.
    void answerInput(const QString& text);
    // The next box is an input box that is cancelled.
    void cancelInput();
    // The answer of message boxes once the queue is empty.
    void setDefaultAnswer(MessageButton button) { defaultAnswer_ = button; }

    const QList<ShownBox>& shown() const { return shown_; }
    // The texts of the boxes shown, in order.
    QStringList shownTexts() const;
    // Scripted answers not used yet.
    int pendingAnswers() const { return static_cast<int>(queue_.size()); }
    void clearShown() { shown_.clear(); }

    MessageButton answerMessage(const MessageRequest& request) override;
    std::optional<QString> answerInput(const InputRequest& request) override;

  private:
    struct Scripted {
        MessageButton button = MessageButton::Ok;
        bool withText = false; // an input box answered with OK and a text of the script
        QString text{};
    };
    std::optional<Scripted> nextScripted();

    MessageResponder* previous_;
    std::deque<Scripted> queue_;
    std::optional<MessageButton> defaultAnswer_;
    QList<ShownBox> shown_;
};

} // namespace zv::ui
