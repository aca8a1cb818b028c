#pragma once

#include "printing/belegdruck.h"

#include <QString>
#include <optional>

// The export of a customer document for mailing: the print run of the document through its list
// layout to a PDF, JPEG or BMP file chosen in "Ausgabe-Format wählen", without copies or pages to
// choose and without a preview.
namespace zv::druck
{

// What an export did: the number given at first export (for the window's labels) and the full
// path of the written file when the job ran to its end with every row printed. A cancelled or
// failed export names no file, whatever was written on the way.
struct Belegexport {
    std::optional<Erstdrucknummer> nummer;
    std::optional<QString> datei;
};

// The targets the export offers, in this order.
inline const QString Exportziele = QStringLiteral("PDF;PICTURE_JPEG;PICTURE_BMP");

// Exports the document `druck.belegnummer` through the list layout at `layoutPfad`. An order
// confirmation or delivery note receives its number and date first where it has none, and keeps
// them also when the export is cancelled afterwards. A JPEG or BMP export of several pages writes
// one file per page; the file named is the first page's.
Belegexport SaveAuswForm(report::ReportControl& control, QWidget* fenster, db::Database& db,
                         const Belegdruck& druck, const QString& layoutPfad);

// The file written to `ziel`: the export folder and file name, joined with a separator; nothing
// for a target that writes no file to mail or a file that is not there.
std::optional<QString> exportierteDatei(report::JobCore& job, const QString& ziel);

} // namespace zv::druck
