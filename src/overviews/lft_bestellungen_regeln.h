#pragma once

#include <QString>

namespace zv::db
{
class Database;
}

// The rules of the supplier-order overview without its window.
namespace zv::uebersicht
{

// One column of the overview's grid: the field's position, its caption (empty: the field's name)
// and its width in twips (0: hidden).
struct LftSpalte {
    int feld;
    const char* titel;
    int breite;
};

// The shown columns of Bestellungen_Lieferanten_Tabelle; every other column is hidden.
inline constexpr LftSpalte LftBestellSpalten[] = {
    {1, "lfd. Bestell-Nr.", 1300},
    {5, "", 1100},
    {6, "Lft-Kunden-Nr.", 1100},
    {15, "", 2000},
    {17, "", 2000},
    {18, "", 2000},
    {20, "Gesamt brutto", 1500},
};
// The fields of the order number and of the supplier number.
inline constexpr int LftNummernfeld = 1;
inline constexpr int LftLieferantenfeld = 6;

// The order of the grid: by date and, within a date, by number as text.
inline constexpr const char* LftBestellSortierung = "Bestelldatum, Laufende_Bestellnummer";

// The order made current: its number in Akt_Belegnummer and its stored positions in the work table;
// an empty number clears both.
void macheLftBestellungAktuell(db::Database& db, const QString& bestellnummer);

} // namespace zv::uebersicht
