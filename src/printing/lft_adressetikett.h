#pragma once

#include <QString>

class QWidget;

namespace zv::db
{
class Database;
}
namespace zv::report
{
class ReportControl;
}

// The address label of the supplier of a stored supplier order, on a label layout: every field of the
// firm data and of the supplier's current master record as a variable named like its field. The
// supplier is found by the order's Lft_Kundennummer: "Keine Kundennummer" when it has none, and
// "Kunde nicht gefunden" (print) or "Lieferant nicht gefunden" (preview) when no supplier has it;
// then the engine is not called. Other errors show the error box; a started job is ended on every path.
namespace zv::druck
{

// The preview into the layout's preview file: `anzahl` labels (none for 0), without progress box or
// options dialog. A failure of the engine shows "Fehler beim Etiketten drucken".
void zeigeLftEtikettVorschau(report::ReportControl& control, db::Database& db, const QString& bestellnummer,
                             const QString& layoutPfad, int anzahl);

// The print with progress box and options dialog, as many labels as the copies chosen there, from the
// start position chosen there. A cancel passes quietly; a failure shows "Fehler beim Etiketten drucken".
void druckeLftEtikett(report::ReportControl& control, QWidget* fenster, db::Database& db,
                      const QString& bestellnummer, const QString& layoutPfad);

} // namespace zv::druck
