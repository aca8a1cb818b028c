#pragma once

// The padded lines of the book-keeping statements, set in a fixed-pitch font so that their
// columns line up. Padding never cuts: a longer text keeps its full length and moves the rest of
// its line to the right.

#include "platform/format/decimal.h"

#include <QColor>
#include <QString>

namespace zv::canvas
{
class Surface;
}

namespace zv::statement
{

// `text` with blanks in front up to `width` characters.
QString rechts(int width, const QString& text);
// `text` with blanks behind up to `width` characters.
QString links(int width, const QString& text);
// An amount as "#,##0.00" in the form of the regional settings ("1.234.567,89", "-12,50"; under "."
// settings "1,234,567.89").
QString betrag(const format::Decimal& value);
// An amount as "#,##0.00" with blanks in front up to `width` characters.
QString betragFeld(const format::Decimal& value, int width = 12);

// A cell of a table row: the text followed by "|", one blank for an empty text.
QString zelle(const QString& text);

// The colours of the statements: account lines black, totals blue.
inline const QColor Schwarz{0, 0, 0};
inline const QColor Blau{0, 0, 255};

// A block heading: bold, not italic, then an empty line in the plain style.
void ueberschrift(canvas::Surface& v, const QString& text);

} // namespace zv::statement
