#pragma once

// The cases of the exchange benchmark, each in its own file, each printing its own lines.
namespace zv::bench
{

// Importing 100,000 customers from a dBase table, an Excel workbook and ";" text files in
// Windows-1252 and UTF-8, and reading every table of nwind.mdb.
void importFaelle();

// Carrying a firm of 1,000,000 rows into a new business year.
void neuesJahrFaelle();

} // namespace zv::bench
