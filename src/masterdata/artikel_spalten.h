#pragma once

#include <array>

namespace zv::ui
{
class BoundGrid;
}

// The columns of the grids over all fields of Artikel_Tabelle (column c shows field c).
namespace zv::artikel
{

// The widths (twips) of the overview and the report picker for the fields 0 to 15 (0 hides).
inline constexpr std::array<int, 16> Uebersichtsbreiten = {2000, 3500, 4500, 2000, 1600, 1600, 1600, 0,
                                                           0,    0,    0,    2500, 1600, 0,    1100, 1500};

// Widths of the fields 0 to 15 (0 hides), every later field hidden; with `freieBeschriftungen` the
// free captions and "Bestand" head their columns, else every column its field name.
void richteArtikelspaltenEin(ui::BoundGrid& grid, const std::array<int, 16>& breiten,
                             bool freieBeschriftungen = true);

// Pins the number and the description at the left edge, or lets them scroll again.
void festeArtikelspalten(ui::BoundGrid& grid, bool fest);

} // namespace zv::artikel
