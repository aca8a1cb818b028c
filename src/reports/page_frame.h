#pragma once

#include <QColor>
#include <QDate>
#include <QString>

namespace zv::canvas
{
class Surface;
}

namespace zv
{

// The table in hand of a report window, set by its data procedure before its first table and read
// by the page-started handler when it repeats the header row on a new page.
struct TableState {
    QString Spaltenformat; // column format, e.g. "+2800|+5300|+>1300|+>1300;"
    QString Kopfzeile;     // header captions, e.g. "Bestellnummer|Bezeichnung|Bestand|Mindest;"
    QColor Kopffarbe = QColor(160, 160, 160);   // shade of the header row
    QColor Zeilenfarbe = QColor(255, 255, 255); // shade of the body rows
    QString Akt_EA;                             // "E" or "A": kind of the booking row drawn last
};

// The kinds of page-started handler (SetPageFrame) of the report windows, by the steps they take:
//  1 text colour black; 2 stop on the first page; 3 the header row of the table in hand again;
//  4 the footer; 5 red again when the row in hand is an expense row ("A").
enum class PageHandlerKind {
    None,    // no handler: no footer, no repeated header
    Journal, // steps 1 to 5
    Table,   // steps 1 to 4
    List,    // steps 2 to 4
    Footer,  // steps 2 and 4
};

struct PageFrameSpec {
    PageHandlerKind kind = PageHandlerKind::None;
    QString footerName;      // "Buchungen", "Monatliche Buchungen" ...; empty: "Seite n" alone
    bool footerDate = false; // the footer ends with "|" and today's date (the booking journal)
};

// The footer text of a page: the footer name, "|", "Seite " and the page number (without a name
// "Seite " and the number alone), then "|" and today's date when `footerDate` is set.
QString footerText(const PageFrameSpec& spec, int page, const QDate& today);

// The page-started handler: runs the steps of its kind on the surface. A step that fails is
// skipped and the next one runs, so that the report goes on drawing.
void SetPageFrame(canvas::Surface& vp, const PageFrameSpec& spec, const TableState& table,
                  const QDate& today);

// The rule for the text colour of one table cell: in column 6 a text whose leading number (sign,
// digits, "." as the decimal point) is below 0 turns the colour red; in other columns the colour
// becomes black unless it is blue. `row` is not used.
void ColorTableCell(canvas::Surface& vp, int row, int column, const QString& text);

} // namespace zv
