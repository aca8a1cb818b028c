#pragma once

#include <QString>
#include <functional>

namespace zv::report
{

// The name of the system's default printer, empty when none is set up. The printing service is
// asked once per run, and only by a print that goes to a printer (or the options dialog, which
// shows the printer): each question opens connections to the print server and starts threads.
QString defaultPrinterName();

// Puts another question in place of the printing service's (tests count the questions); an empty
// function puts the printing service back. The answer kept so far is forgotten.
void setDefaultPrinterQuery(std::function<QString()> query);

} // namespace zv::report
