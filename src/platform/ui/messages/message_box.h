#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The one message module: every message box, question and input box of the program goes through
// these functions. A test installs a ScriptedResponder (scripted_responder.h) that records each box
// and answers it; otherwise a modal box is shown over the active window.
namespace zv::ui
{

enum class MessageIcon { None, Information, Warning, Question, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageButton { Ok, Cancel, Yes, No, Retry };

// The application's title, the caption of every box that names none.
QString applicationTitle();

// One message box. Fields in declaration order, so designated initializers work:
//   showMessage({.text = "Aktuellen Datensatz löschen?", .icon = MessageIcon::Question,
//                .buttons = MessageButtons::YesNo, .defaultButton = MessageButton::No});
struct MessageRequest {
    QString text{};
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The button that Enter presses; the first button of the set when unset or not in the set.
    std::optional<MessageButton> defaultButton{};
    // Empty: the application's title.
    QString caption{};
};

// One input box: a prompt, a caption (empty: the application's title) and the proposed text.
struct InputRequest {
    QString prompt{};
    QString caption{};
    QString defaultText{};
};

// The buttons of a set, in the order shown.
QList<MessageButton> buttonsOf(MessageButtons buttons);

// Shows the box and returns the button pressed (Escape gives Cancel where the box has one).
MessageButton showMessage(const MessageRequest& request);

// Shorthands for a box with the single button OK.
void information(const QString& text, const QString& caption = {});
void warning(const QString& text, const QString& caption = {});
void critical(const QString& text, const QString& caption = {});
// A question box (question icon); returns the button pressed.
MessageButton question(const QString& text, MessageButtons buttons = MessageButtons::YesNo,
                       std::optional<MessageButton> defaultButton = {}, const QString& caption = {});
// Asks before something that cannot be undone: each question in turn in a critical box, No
// preselected; true when every one is answered Yes (the first other answer ends the asking).
bool confirmAll(const QStringList& questions);

// Shows an input box; the text entered, or nothing when it was cancelled.
std::optional<QString> inputBox(const QString& prompt, const QString& caption = {},
                                const QString& defaultText = {});

// Answers boxes instead of the user. The requests it gets are complete: caption filled in,
// default button one of the set.
class MessageResponder
{
  public:
    virtual ~MessageResponder() = default;
    virtual MessageButton answerMessage(const MessageRequest& request) = 0;
    virtual std::optional<QString> answerInput(const InputRequest& request) = 0;
};

// Installs a responder (nullptr: real boxes again) and returns the one installed before.
MessageResponder* installMessageResponder(MessageResponder* responder);

} // namespace zv::ui
