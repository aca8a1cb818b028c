#pragma once

#include "platform/report/report_types.h"

#include <QString>
#include <functional>

class QWidget;

namespace zv::report
{
class JobCore;
class ReportControl;
} // namespace zv::report

// The label and card prints of the main window's report control: the item run with the destination
// chosen in the options dialog (no page choice), each copy one item with its own definitions, and
// after the job the preview of a preview print shown and its files deleted.
namespace zv
{

struct Einzeldruck {
    report::ProjectKind art = report::ProjectKind::Label;
    QString projekt;            // path of the layout file
    QString fehlertext;         // the print's own message for a failure of the engine
    bool kopienWaehlbar = true; // false: the options dialog offers no copies and one item prints
    // The definitions of one copy, after the variable list was started anew.
    std::function<void(report::JobCore&)> definiereKopie;
};

// Runs the print with the definitions the caller made before. A user abort passes silently, every
// other failure of the engine shows `fehlertext`; the copies stop at the first failed item. An
// exception ends a started print and passes on; nothing of the preview steps is reported.
void druckeEinzeln(report::ReportControl& control, QWidget* haupt, const Einzeldruck& druck);

} // namespace zv
