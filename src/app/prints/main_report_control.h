#pragma once

class QWidget;

namespace zv::report
{
class ReportControl;
}

// The report-engine control of the main window, ListLabel1: the address label and the transfer-form
// prints and designer use its job, also when they start from another window, and pass the main
// window as the parent of the engine's windows.
namespace zv
{

// The window at the root of `fenster`'s parents: the main window for every window opened from it.
QWidget* Hauptfenster(QWidget* fenster);

// The control of that window, made on first use with line-break conversion on (option 21).
report::ReportControl& ListLabel1(QWidget* fenster);

} // namespace zv
