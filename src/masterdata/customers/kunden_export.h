#pragma once

#include <QChar>
#include <QString>
#include <array>

class QWidget;

namespace zv::db
{
class Database;
}

// The text export of the customers: a header line and one line per customer in name order, every
// value followed by the separator and every line by CR LF, written in Windows-1252.
namespace zv::kunden
{

// Writes the file: the header line as it is, then every customer ordered by name, first name, town
// and street with the chosen fields (`felder[i]` for field i) in field order. The two customer dates
// (last order, Datum) as "dd.mm.yyyy", text fields with control characters other than the line feed
// as blanks, the other values in the program's text form, Null as nothing; a value holding the
// separator, a quote or a line break is quoted. The number of customers written.
int schreibeKundenExport(db::Database& firma, const QString& pfad, const QString& kopfzeile,
                         const std::array<bool, 101>& felder, QChar trenner);

// The command of the main window's "Export" menu: mode 1 separates by ";", mode 2 by the tab
// character. Says so when there is no customer, lets the user choose fields and file, writes the
// file and says "Daten abgespeichert".
void exportiereKunden(QWidget* parent, int modus);

} // namespace zv::kunden
