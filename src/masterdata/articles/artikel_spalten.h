#pragma once

#include <span>

namespace zv::ui
{
class BoundGrid;
}

// The columns of the grids over all fields of Artikel_Tabelle (column c shows field c).
namespace zv::artikel
{

// The widths (twips) of the fields from 0 on (0 hides), every later field hidden; with
// `freieBeschriftungen` the free captions and "Bestand" head their columns, else every column its
// field name. The overview and the report picker take the kind's overview widths.
void richteArtikelspaltenEin(ui::BoundGrid& grid, std::span<const int> breiten,
                             bool freieBeschriftungen = true);

// Pins the number and the description at the left edge, or lets them scroll again.
void festeArtikelspalten(ui::BoundGrid& grid, bool fest);

} // namespace zv::artikel
