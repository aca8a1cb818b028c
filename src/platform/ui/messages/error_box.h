#pragma once

#include "platform/runtime/error_info.h"

#include <QString>
#include <exception>
#include <functional>

namespace zv
{

// The one error box: a beep, then a box with the single button OK, no icon and the application's
// title as caption, whose text is "The following Error occurred:", a blank line, the error's text,
// a line break, "Number: " and the number. Before it shows, every hourglass set by
// Mauszeiger_Sanduhr ends, since the procedure that shows the box is left.
void Fehler_Anzeigen(int number, const QString& text);
void Fehler_Anzeigen(const runtime::ErrorInfo& error);
void Fehler_Anzeigen(const std::exception& error);
// Inside a catch block: shows the exception being handled (see runtime::errorInfoFrom).
void Fehler_Anzeigen();

} // namespace zv

namespace zv::ui
{

// The text of the error box: "The following Error occurred:" CR LF CR LF text CR LF "Number: " number.
QString errorBoxText(const runtime::ErrorInfo& error);

// Runs a handler body; any exception it throws is shown in the error box and the body is left.
// Returns true when the body ran to its end.
//   connect(saveButton, &QPushButton::clicked, this, [this] { ui::runTrapped([&] { save(); }); });
bool runTrapped(const std::function<void()>& body);

} // namespace zv::ui
