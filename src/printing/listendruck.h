#pragma once

#include "printing/listendaten.h"

#include <QString>
#include <optional>

class QWidget;

namespace zv::report
{
class Job;
struct ListRows;
} // namespace zv::report

// The run of one print of a stored document through a list layout, shared by customer documents and
// supplier orders: the export module, the start with its progress box, the hidden copies and page
// fields, the offered targets, the options dialog, the pages and rows with their progress text and
// the end of the job. A started job is ended on every path.
namespace zv::druck
{

// The rows of a list print or preview from the data.
report::ListRows zeilenVon(const Listendaten& daten);

// What a job offers and asks: the targets (";"-separated), the title of the options dialog, and
// whether the dialog is shown (a second copy keeps the first one's choice).
struct Jobausgabe {
    QString ziele;
    QString dialogtitel;
    bool optionsdialog = true;
    QString dateiname; // the name of an export file without its extension; empty: the layout's
};

// From the start to the end of the job, the data defined before the start by the caller: the target
// used when every row was printed and the output completed, nothing after a failure or an abort. A
// failure of the engine shows "Fehler beim Listendruck" (a user's cancel or abort nothing).
std::optional<QString> druckeListe(report::Job& job, QWidget* fenster, const Listendaten& daten,
                                   const QString& layoutPfad, const Jobausgabe& ausgabe);

// The same pages into the layout's preview file, without progress box, options dialog or targets;
// true when every row was output (a failed preview leaves no file).
bool zeigeListe(report::Job& job, const Listendaten& daten, const QString& layoutPfad);

} // namespace zv::druck
