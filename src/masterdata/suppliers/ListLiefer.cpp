#include "masterdata/suppliers/ListLiefer.h"

#include "app/state/global_state.h"
#include "masterdata/kinds/masterdata_kind.h"

namespace zv
{

ListLiefer::ListLiefer(QWidget* parent)
    : Stammdatenueberblick({.art = &supplierKind(),
                            .objektname = QStringLiteral("ListLiefer"),
                            .titel = QStringLiteral("Alle Lieferanten..."),
                            .sortierung = [] { return G().Sortfolge_Lieferanten; },
                            .zurueckName = QStringLiteral("Command1"),
                            .groesse = QSize(900, 600)},
                           parent)
{
}

} // namespace zv
