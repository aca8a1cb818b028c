// The row selection's hand-over to the windows that still read the globals: the current record's
// key, or the filter and order of filtered and marked records, each leaving the other untouched.
#include "app/state/global_state.h"
#include "masterdata/selection/row_selection.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{

struct HandOverCase {
    const char* name;
    RowSelection selection;
    const char* condition;
    const char* datensatz;
    const char* filter;
    const char* sortierung;
};

TEST(RowSelection, EachScopeHandsOverOnlyWhatTheWindowsReadOfIt)
{
    const HandOverCase cases[] = {
        {"current article", RowSelection::current(articleKind(), "A-7"), "", "A-7", "alt", "alt"},
        {"no current record", RowSelection::current(supplierKind(), ""), "", "", "alt", "alt"},
        {"filtered customers",
         RowSelection::filtered(customerKind(), "[Ort] = 'Köln'", "[Name_Firma],[Vorname]"), "[Ort] = 'Köln'",
         "alt", "[Ort] = 'Köln'", "[Name_Firma],[Vorname]"},
        {"all customers", RowSelection::filtered(customerKind(), "", "[Name_Firma]"), "", "alt", "",
         "[Name_Firma]"},
        {"marked employees", RowSelection::marked(employeeKind(), "[Name],[Vorname]"), "[Statist1]= 1", "alt",
         "", "[Name],[Vorname]"},
    };
    for (const HandOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalState& g = G();
        g.Druck_Datensatz = g.Druck_Filter = g.Druck_Sortierung = QStringLiteral("alt");
        EXPECT_EQ(c.selection.condition(), QString::fromUtf8(c.condition));
        c.selection.handOver();
        EXPECT_EQ(g.Druck_Datensatz, QString::fromUtf8(c.datensatz));
        EXPECT_EQ(g.Druck_Filter, QString::fromUtf8(c.filter));
        EXPECT_EQ(g.Druck_Sortierung, QString::fromUtf8(c.sortierung));
    }
}

} // namespace
} // namespace zv::test
