/*
 * Turns errors of several forms into one ErrorInfo and shows it in a modal box. The overloads all
 * end in the one taking an ErrorInfo, and runTrapped leads any exception of a handler there.
 */
#include "platform/ui/messages/error_box.h"

#include "platform/ui/messages/busy_guard.h"
#include "platform/ui/messages/message_box.h"

#include <QApplication>

namespace zv
{

void Fehler_Anzeigen(int number, const QString& text)
{
    Fehler_Anzeigen(runtime::ErrorInfo{number, text});
}

void Fehler_Anzeigen(const runtime::ErrorInfo& error)
{
    // Comes first, because a window still marked busy would keep its wait cursor and swallow
    // input.
    ui::endPairedBusyStates();
    QApplication::beep();
    ui::showMessage({.text = ui::errorBoxText(error),
                     .icon = ui::MessageIcon::None,
                     .buttons = ui::MessageButtons::Ok,
                     .caption = ui::applicationTitle()});
}

void Fehler_Anzeigen(const std::exception& error)
{
    Fehler_Anzeigen(runtime::errorInfoFrom(error));
}

void Fehler_Anzeigen()
{
    Fehler_Anzeigen(runtime::currentErrorInfo());
}

} // namespace zv

namespace zv::ui
{

QString errorBoxText(const runtime::ErrorInfo& error)
{
    return QStringLiteral("The following Error occurred:\r\n\r\n") + error.text +
           QStringLiteral("\r\nNumber: ") + QString::number(error.number);
}

bool runTrapped(const std::function<void()>& body)
{
    try {
        // Nothing may escape from here into Qt's event loop, which does not support exceptions
        // passing through it.
        body();
        return true;
    } catch (...) {
        Fehler_Anzeigen();
        return false;
    }
}

} // namespace zv::ui
