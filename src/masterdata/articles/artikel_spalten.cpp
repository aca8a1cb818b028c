#include "masterdata/articles/artikel_spalten.h"

#include "app/state/global_state.h"
#include "masterdata/kinds/artikel_regeln.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/ui/grid/bound_grid.h"

namespace zv::artikel
{

void richteArtikelspaltenEin(ui::BoundGrid& grid, std::span<const int> breiten, bool freieBeschriftungen)
{
    grid.setColumnWidthsTwips(breiten);
    if (!freieBeschriftungen) {
        return;
    }
    const std::vector<int>& frei = articleKind().renameablePositions;
    for (std::size_t k = 0; k < frei.size(); ++k) {
        const QString& caption = G().Freifelder_Artikel[k];
        if (!caption.isEmpty()) {
            grid.setColumnCaption(frei[k], caption);
        }
    }
    grid.setColumnCaption(AktBestand, QStringLiteral("Bestand"));
}

void festeArtikelspalten(ui::BoundGrid& grid, bool fest)
{
    if (fest) {
        grid.freezeColumns({Bestellnummer, Bezeichnung});
    } else if (grid.frozenColumnCount() > 0) {
        grid.releaseFrozenColumns();
    }
}

} // namespace zv::artikel
