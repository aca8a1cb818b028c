/*
 * Three factories each set the scope and only the texts that scope needs, leaving the others
 * empty. A selection is then read in two ways: condition() turns it into a condition text, and
 * handOver() copies it into the global state.
 */
#include "masterdata/selection/row_selection.h"

#include "app/state/global_state.h"

namespace zv
{

RowSelection RowSelection::current(const MasterDataKind& kind, const QString& key)
{
    RowSelection selection(kind, Scope::Current);
    selection.key_ = key;
    return selection;
}

RowSelection RowSelection::filtered(const MasterDataKind& kind, const QString& filter, const QString& sort)
{
    RowSelection selection(kind, Scope::Filtered);
    selection.filter_ = filter;
    selection.sort_ = sort;
    return selection;
}

RowSelection RowSelection::marked(const MasterDataKind& kind, const QString& sort)
{
    RowSelection selection(kind, Scope::Marked);
    selection.sort_ = sort;
    return selection;
}

QString RowSelection::condition() const
{
    switch (scope_) {
    case Scope::Filtered:
        return filter_;
    case Scope::Marked:
        return QStringLiteral("[Statist1]= 1");
    case Scope::Current:
        break;
    }
    return {};
}

void RowSelection::handOver() const
{
    // The current scope writes the key alone and leaves the filter and order globals as they were.
    GlobalState& g = G();
    if (scope_ == Scope::Current) {
        g.Druck_Datensatz = key_;
        return;
    }
    g.Druck_Filter = filter_;
    g.Druck_Sortierung = sort_;
}

} // namespace zv
