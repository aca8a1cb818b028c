#include "platform/ui/messages/message_box.h"

#include "platform/ui/messages/busy_guard.h"
#include "platform/ui/messages/message_dialogs.h"

#include <QApplication>
#include <QGuiApplication>

namespace zv::ui
{
namespace
{

MessageResponder* installedMessageResponder = nullptr;

QString captionOrTitle(const QString& caption)
{
    return caption.isEmpty() ? applicationTitle() : caption;
}

// A box shown while the pointer is the hourglass gets the normal pointer for as long as it is open.
// A wait for another program's lock is over by then: its hourglass ends first.
class NormalPointerWhileOpen
{
  public:
    NormalPointerWhileOpen()
    {
        endLockWaitHourglass();
        active_ = QGuiApplication::overrideCursor() != nullptr;
        if (active_) {
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        }
    }
    ~NormalPointerWhileOpen()
    {
        if (active_) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    NormalPointerWhileOpen(const NormalPointerWhileOpen&) = delete;
    NormalPointerWhileOpen& operator=(const NormalPointerWhileOpen&) = delete;

  private:
    bool active_ = false;
};

MessageButton showRealMessage(const MessageRequest& request)
{
    NormalPointerWhileOpen pointer;
    const auto box = buildMessageBox(request, QApplication::activeWindow());
    box->exec();
    auto* clicked = box->clickedButton();
    if (!clicked) {
        return *request.defaultButton;
    }
    return messageButtonFor(box->standardButton(clicked));
}

std::optional<QString> showRealInput(const InputRequest& request)
{
    NormalPointerWhileOpen pointer;
    const auto dialog = buildInputDialog(request, QApplication::activeWindow());
    if (dialog->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog->textValue();
}

} // namespace

QString applicationTitle()
{
    return QStringLiteral("Vendrak");
}

QList<MessageButton> buttonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return {MessageButton::Ok};
    case MessageButtons::OkCancel:
        return {MessageButton::Ok, MessageButton::Cancel};
    case MessageButtons::YesNo:
        return {MessageButton::Yes, MessageButton::No};
    case MessageButtons::YesNoCancel:
        return {MessageButton::Yes, MessageButton::No, MessageButton::Cancel};
    case MessageButtons::RetryCancel:
        return {MessageButton::Retry, MessageButton::Cancel};
    }
    return {MessageButton::Ok};
}

MessageButton showMessage(const MessageRequest& request)
{
    MessageRequest complete = request;
    complete.caption = captionOrTitle(request.caption);
    const auto offered = buttonsOf(request.buttons);
    if (!complete.defaultButton || !offered.contains(*complete.defaultButton)) {
        complete.defaultButton = offered.first();
    }
    if (installedMessageResponder) {
        return installedMessageResponder->answerMessage(complete);
    }
    return showRealMessage(complete);
}

void information(const QString& text, const QString& caption)
{
    showMessage({.text = text, .icon = MessageIcon::Information, .caption = caption});
}

void warning(const QString& text, const QString& caption)
{
    showMessage({.text = text, .icon = MessageIcon::Warning, .caption = caption});
}

void critical(const QString& text, const QString& caption)
{
    showMessage({.text = text, .icon = MessageIcon::Critical, .caption = caption});
}

MessageButton question(const QString& text, MessageButtons buttons,
                       std::optional<MessageButton> defaultButton, const QString& caption)
{
    return showMessage({.text = text,
                        .icon = MessageIcon::Question,
                        .buttons = buttons,
                        .defaultButton = defaultButton,
                        .caption = caption});
}

bool confirmAll(const QStringList& questions)
{
    for (const QString& text : questions) {
        if (showMessage({.text = text,
                         .icon = MessageIcon::Critical,
                         .buttons = MessageButtons::YesNo,
                         .defaultButton = MessageButton::No}) != MessageButton::Yes) {
            return false;
        }
    }
    return true;
}

std::optional<QString> inputBox(const QString& prompt, const QString& caption, const QString& defaultText)
{
    const InputRequest complete{prompt, captionOrTitle(caption), defaultText};
    if (installedMessageResponder) {
        return installedMessageResponder->answerInput(complete);
    }
    return showRealInput(complete);
}

MessageResponder* installMessageResponder(MessageResponder* responder)
{
    MessageResponder* previous = installedMessageResponder;
    installedMessageResponder = responder;
    return previous;
}

} // namespace zv::ui
