#pragma once

#include <QString>

class QWidget;

namespace zv::report
{
class Job;
}

// The run of one print of a stored document through a list layout, shared by customer documents and
// supplier orders: the export module, the start with its progress box, the hidden copies and page
// fields, the offered targets, the options dialog, the pages and rows with their progress text and
// the end of the job. A started job is ended on every path.
namespace zv::druck
{

class BelegBerichtsdaten;

struct Listenlauf {
    QString ziele = {}; // the targets offered, joined by ";"
    QString dialogtitel = QStringLiteral("Drucken");
    bool optionsdialog = true; // false: the choice of an earlier copy stands
    bool vorschau = false;     // into the layout's preview file: no progress box, options or targets
};

struct Laufergebnis {
    bool vollstaendig = false; // every position printed, the job ended in order
    bool beendet = false;      // ended in order, possibly before the last page asked for
    QString ziel;              // the target used ("PRN", "PDF", ...)
};

// The data are defined before the start (definiereVorDemStart) by the caller. A failure of the engine
// shows "Fehler beim Listendruck" (a user's cancel or abort nothing) and ends the job.
Laufergebnis druckeListe(report::Job& job, QWidget* fenster, const BelegBerichtsdaten& daten,
                         const QString& layoutPfad, const Listenlauf& lauf);

// The file an export wrote: the export folder and file name of the target, joined with a separator.
QString exportdatei(report::Job& job, const QString& ziel);

} // namespace zv::druck
