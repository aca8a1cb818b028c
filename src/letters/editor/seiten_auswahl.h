#pragma once

#include <QString>

// The page range and copies of a letter print, as the page-range and serial-letter dialogs take
// them from their two-digit entries.
namespace zv::briefe
{

struct Seitenwahl {
    int von = 1;
    int bis = 1;
    int kopien = 1;
};

// A two-digit entry as a page number or a number of copies: its digits, 1 when it has none or is 0.
int eintragZahl(const QString& eintrag);

// The choice of three entries; a first page above the last one is kept as it was entered.
Seitenwahl seitenwahl(const QString& von, const QString& bis, const QString& kopien);

} // namespace zv::briefe
