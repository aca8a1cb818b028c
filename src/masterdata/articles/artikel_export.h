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

// Writes the file: the header line, then every article in the order `sortierung` with the chosen
// fields (`felder[i]` for field i) in field order; text fields with control characters other than
// the line feed as blanks, the stock numbers in the general number form, Null as nothing. The
// number of articles written.
int schreibeArtikelExport(db::Database& db, const QString& pfad, const QString& kopfzeile,
                          const std::array<bool, 101>& felder, QChar trenner, const QString& sortierung);

} // namespace zv::artikel
