#pragma once

#include "printing/belegdruck.h"
#include "printing/listendaten.h"

#include <QString>
#include <optional>

namespace zv::report
{
class Job;
class PreviewViewer;
class ReportControl;
} // namespace zv::report

// The preview of a document in a window's viewer: the document rendered through a list layout into
// the layout's preview file (its path with ".LL", beside the layout), with the same data and the
// same pages and rows as its print, but without options dialog, copies, targets or numbering.
namespace zv::druck
{

// Caption and value of the date and of the number that a document window shows beside its preview.
struct Belegkennzeichen {
    QString datumTitel;
    QString datum;
    QString nummerTitel;
    QString nummer;
};

struct Vorschauergebnis {
    // The preview file written; empty when nothing was rendered.
    QString datei;
    // The date and number of the document for the window's labels; set once the document was read
    // (also when the rendering failed afterwards); none for the collective-order window.
    std::optional<Belegkennzeichen> kennzeichen;
};

// Renders `daten` through the list layout into its preview file. The old preview file is removed
// first and stays removed when the rendering fails: an engine failure shows "Fehler beim
// Listendruck", any other error the error box. The job is ended on every path. Returns the preview
// file written, or the empty text.
QString rendereVorschau(report::Job& job, const Listendaten& daten, const QString& layoutPfad);

// The preview of the current document `druck.belegnummer` (its row of Rechnung_Tabelle, its
// positions in the work table Bestell_Tabelle, the firm data) for the window `druck.fenster` with
// the form-type button `druck.formularknopf`. Never numbers the document. A document that is not
// stored renders nothing silently in the invoice and quote windows, and shows the error box in the
// others; missing firm data show "Warnung! Keine Firmendaten eingegeben" first.
Vorschauergebnis belegVorschau(report::ReportControl& control, db::Database& db, const Belegdruck& druck,
                               const QString& layoutPfad);

// The same, shown in `viewer`: the viewer shows the new preview file, or nothing when the
// rendering failed.
Vorschauergebnis belegVorschau(report::ReportControl& control, db::Database& db, const Belegdruck& druck,
                               const QString& layoutPfad, report::PreviewViewer& viewer);

} // namespace zv::druck
