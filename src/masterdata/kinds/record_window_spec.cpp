#include "masterdata/kinds/record_window_spec.h"

#include "app/state/global_state.h"

namespace zv
{

ui::RecordWindowSpec recordWindowSpec(const MasterDataKind& kind, const QString& sort,
                                      record::SessionRules rules, bool* searchMode)
{
    GlobalState& g = G();
    return {.source = {.table = kind.table, .sort = sort},
            .rules = rules,
            .flags = {.adding = &g.Neu_Modus,
                      .editing = &g.Edit_Modus,
                      .bookmark = &g.Bookmark_Merker,
                      .searchMode = searchMode},
            .texts = {.duplicateKey = kind.keyTaken}};
}

} // namespace zv
