#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace zv::db
{
class Database;
}
namespace zv::report
{
class ReportControl;
}

// The outputs of a stored supplier order through a list layout: the print with its copies, the export
// for mailing and the preview. Each reads the order's header by its number, the firm data and the
// positions of the work table Bestell_Tabelle, which the caller has filled with the order's positions.
namespace zv::druck
{

// One print of the order. "Warnung! Keine Firmendaten eingegeben" when the firm data are missing; an
// error of the data (no firm row, no header, no position) shows the error box and starts no job.
// `optionsdialog` false prints with the choice of the copy before. False when the run did not end in
// order (a cancel included) or went to a file target, so that no further copy follows.
bool druckeLftBestellung(report::ReportControl& control, QWidget* fenster, db::Database& db,
                         const QString& bestellnummer, const QString& layoutPfad, bool optionsdialog);

// The print command: `kopien` prints (none for 0). With `dialogJedeKopie` every copy is a job with
// its own options dialog and a cancel skips that copy only; otherwise only the first copy asks and a
// cancel, a failure or a print to a file ends the series.
void druckeLftKopien(report::ReportControl& control, QWidget* fenster, db::Database& db,
                     const QString& bestellnummer, const QString& layoutPfad, int kopien,
                     bool dialogJedeKopie);

// The export for mailing: the order through the layout into a PDF, JPEG or BMP file chosen in the options
// dialog "Ausgabe-Format wählen". The full path of the file when every position was written; nothing
// after a cancel, a failure or an abort (each reported as in the print).
std::optional<QString> exportiereLftBestellung(report::ReportControl& control, QWidget* fenster,
                                               db::Database& db, const QString& bestellnummer,
                                               const QString& layoutPfad);

// The preview into the layout's preview file (name of the layout with ".LL"), deleted first. No
// progress box, no options dialog.
void zeigeLftBestellVorschau(report::ReportControl& control, db::Database& db, const QString& bestellnummer,
                             const QString& layoutPfad);

// The number of copies in a copies box: 1 when it is empty after trimming, else the whole number it holds.
int kopienzahl(const QString& kopienText);

} // namespace zv::druck
