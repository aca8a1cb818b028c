#pragma once

#include "platform/db/database/database.h"
#include "platform/format/decimal.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zv::listen
{

// How the rows of a list carry its header row.
enum class Kopfart {
    Einmal,    // one header table above the rows; the page handler repeats it on later pages
    JedeZeile, // every row is a table that carries the header and continues the one before
};

// What a list shows when it finds nothing to list (after "Keine Datensätze gefunden").
enum class Leerfall {
    Nichts,       // an empty preview
    Titel,        // the title block alone
    TitelUndKopf, // the title block and the header row
};

// The closing lines below the table: three empty paragraphs, then the lines in the font given.
struct Schluss {
    QString schrift;
    double groesse = 12;
    bool schwarz = false; // sets the text colour to black first
    QStringList zeilen;
};

// A list as its report window draws it: the title, the paragraphs between title and table, the
// column format and header captions, the row texts (cells each followed by "|") and the closing
// lines. Computed without widgets from the firm database.
struct ListenBericht {
    QString titel;
    QStringList vorspann;
    QString spaltenformat;
    QString kopfzeile;
    Kopfart kopfart = Kopfart::Einmal;
    QStringList zeilen;
    std::optional<Schluss> schluss;
    // Nothing to list: the window says "Keine Datensätze gefunden" and shows what `leerfall` says.
    bool keineDaten = false;
    Leerfall leerfall = Leerfall::Nichts;
};

// The display formats and price mode of the open firm, as the lists format amounts and quantities.
struct Formate {
    QString menge = QStringLiteral("#,##0.00");
    QString preis = QStringLiteral("#,##0.00");
    QString fakturierungsart = QStringLiteral("Brutto");
};

// ---- Cells ----

// True when the row holds a value (not Null) in the column.
bool da(const db::Row& zeile, int spalte);
// The value as text; Null gives the empty text.
QString text(const db::Row& zeile, int spalte);
// The cell of a field: its text, a blank for Null (an empty text stays empty).
QString feld(const db::Row& zeile, int spalte);
// A joined cell: a blank when it stayed empty.
QString zelle(const QString& verbunden);
// The date of the column as "dd.mm.yyyy", a blank for Null.
QString datumFeld(const db::Row& zeile, int spalte);
// The row text of the cells: each followed by "|".
QString zeile(const QStringList& zellen);

// ---- Numbers ----

// A stored amount (text in the system number format or a number) to the cent; Null and an empty
// text are none. A text that is no number raises ConversionError 13.
std::optional<format::Decimal> betrag(const db::Row& zeile, int spalte);
// A stored quantity exactly (no rounding to the cent); Null and an empty text are none.
std::optional<format::Decimal> menge(const db::Row& zeile, int spalte);
// "#,##0.00".
QString geld(const format::Decimal& wert);
// The amount formatted "#,##0.00" and padded with blanks in front to at least 12 characters; a
// longer text is not cut.
QString gepolstert(const format::Decimal& wert);

// ---- Periods ----

// The date number yyyymmdd of a "dd.mm.yyyy" text, from its characters 7 to 10, 4 to 5 and 1 to 2.
qint64 datumszahl(const QString& datum);
// The condition of the stored document date on the months `von` to `bis` of `jahr`, as two bound
// values (first moment of the first month, first moment after the last month).
QVariantList monatsgrenzen(int von, int bis, int jahr);
// "im März 2017" or "von Januar bis Juni 2017", with the month names of January at 0.
QString monatsbereich(int von, int bis, int jahr, const QStringList& monatsnamen);

} // namespace zv::listen
