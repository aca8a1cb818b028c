#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>

namespace zv::db
{
class Database;
}

// The text export of the articles: a header line and one line per article, every value followed
// by the separator and every line by CR LF, written in Windows-1252.
namespace zv::artikel
{

// One value of a line: as it is, or, when it holds the separator, a quote or a line break, in
// quotes with every quote doubled, so that it reads back as one field.
QString exportWert(const QString& wert, QChar trenner);

// A line: every value (through exportWert) followed by the separator.
QString exportZeile(const QStringList& werte, QChar trenner);

// The names the field choice offers for the fields 0 to 90: the field names, fields 3 to 9 by
// their free captions where these are not empty.
QStringList exportFeldnamen();

// Writes the file: the header line, then every article in the order `sortierung` with the chosen
// fields (`felder[i]` for field i) in field order; text fields with control characters other than
// the line feed as blanks, the stock numbers in the general number form, Null as nothing. The
// number of articles written.
int schreibeArtikelExport(db::Database& db, const QString& pfad, const QString& kopfzeile,
                          const std::array<bool, 101>& felder, QChar trenner, const QString& sortierung);

} // namespace zv::artikel
