#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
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
// separator, a quote or a line break is quoted. Characters outside Windows-1252 are written as "?"
// and counted.
struct Kundenexport {
    int kunden = 0;                // customers written
    qsizetype ersetzteZeichen = 0; // characters written as "?"
    QStringList ersetztIn;         // the customers whose line held them, "K-1: Adler Łukasz"
};
Kundenexport schreibeKundenExport(db::Database& firma, const QString& pfad, const QString& kopfzeile,
                                  const std::array<bool, 101>& felder, QChar trenner);

// The hint on the characters written as "?" ("3 Zeichen außerhalb des Zeichensatzes Windows-1252
// wurden durch "?" ersetzt, in 2 Kundensätzen:" and the customers); empty when there were none.
QString kundenExportHinweis(const Kundenexport& export_);

// The command of the main window's "Export" menu: mode 1 separates by ";", mode 2 by the tab
// character. Says so when there is no customer, lets the user choose fields and file, writes the
// file and says "Daten abgespeichert", with the hint on characters written as "?" below it.
void exportiereKunden(QWidget* parent, int modus);

} // namespace zv::kunden
