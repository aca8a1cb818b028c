#pragma once

#include <QString>

namespace zv::db
{
class Database;
}

// The print cases of the overview benchmark, on the firm database the benchmark filled: a document
// of 100 positions printed through "Rechnung1.lst" to PDF, and the document list of the invoices
// of 2024 printed through "Belegliste.lst" to PDF, each against raw SQLite reading the same rows
// and a raw QPdfWriter drawing the same texts. Both layouts are copied into `programmordner` first.
namespace zv::bench
{

void fallBelegDrucken(db::Database& db, const QString& programmordner);
void fallBeleglisteDrucken(db::Database& db, const QString& programmordner);

} // namespace zv::bench
