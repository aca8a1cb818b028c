#include "platform/ui/messages/scripted_responder.h"

#include <stdexcept>

namespace zv::ui
{

ScriptedResponder::ScriptedResponder() : previous_(installMessageResponder(this)) {}

ScriptedResponder::~ScriptedResponder()
{
    installMessageResponder(previous_);
}

void ScriptedResponder::answer(MessageButton button)
{
    queue_.push_back({.button = button});
}

void ScriptedResponder::answerInput(const QString& text)
{
    queue_.push_back({.button = MessageButton::Ok, .withText = true, .text = text});
}

void ScriptedResponder::cancelInput()
{
    queue_.push_back({.button = MessageButton::Cancel});
}

QStringList ScriptedResponder::shownTexts() const
{
    QStringList texts;
    for (const auto& box : shown_) {
        texts << box.text;
    }
    return texts;
}

std::optional<ScriptedResponder::Scripted> ScriptedResponder::nextScripted()
{
    if (queue_.empty()) {
        return std::nullopt;
    }
    Scripted next = queue_.front();
    queue_.pop_front();
    return next;
}

MessageButton ScriptedResponder::answerMessage(const MessageRequest& request)
{
    ShownBox box;
    box.kind = ShownBox::Kind::Message;
    box.icon = request.icon;
    box.caption = request.caption;
    box.text = request.text;
    box.buttons = request.buttons;
    box.defaultButton = request.defaultButton.value_or(MessageButton::Ok);
    const auto offered = buttonsOf(request.buttons);
    const auto scripted = nextScripted();
    if (scripted) {
        if (scripted->withText || !offered.contains(scripted->button)) {
            shown_ << box;
            throw std::logic_error("scripted answer does not fit the message box: " +
                                   request.text.toStdString());
        }
        box.answer = scripted->button;
    } else if (defaultAnswer_ && offered.contains(*defaultAnswer_)) {
        box.answer = *defaultAnswer_;
    } else {
        box.answer = box.defaultButton;
    }
    shown_ << box;
    return box.answer;
}

std::optional<QString> ScriptedResponder::answerInput(const InputRequest& request)
{
    ShownBox box;
    box.kind = ShownBox::Kind::Input;
    box.caption = request.caption;
    box.text = request.prompt;
    box.buttons = MessageButtons::OkCancel;
    box.defaultText = request.defaultText;
    const auto scripted = nextScripted().value_or(Scripted{});
    if (scripted.button != MessageButton::Ok && scripted.button != MessageButton::Cancel) {
        shown_ << box;
        throw std::logic_error("scripted answer does not fit the input box: " + request.prompt.toStdString());
    }
    box.answer = scripted.button;
    if (box.answer == MessageButton::Cancel) {
        shown_ << box;
        return std::nullopt;
    }
    box.answerText = scripted.withText ? scripted.text : request.defaultText;
    shown_ << box;
    return box.answerText;
}

} // namespace zv::ui
