/*
 * Runs the customers' filter editor over two stored filters and checks that its list agrees with
 * the table, first when a delete fails and then when it succeeds.
 */
#include "kunden_fixture.h"
#include "masterdata/selection/FilterEditor.h"

#include <QLineEdit>
#include <QListWidget>

namespace zv::test
{
namespace
{

using FilterEditorLoeschen = KundenTest;

// When the stored filter cannot be deleted, the error box says so and the list keeps showing it.
TEST_F(FilterEditorLoeschen, EinFehlgeschlagenesLoeschenLaesstDenEintragStehen)
{
    speichereFilter(firmenDB(), "Filter_Tabelle", "Bonner", "[Ort] ='Bonn'");
    speichereFilter(firmenDB(), "Filter_Tabelle", "Kölner", "[Ort] ='Köln'");
    // SQLite aborts the delete through this trigger. A TEMP trigger exists for one connection, so
    // it acts on the editor because the editor deletes through firmenDB() too.
    firmenDB().execute("CREATE TEMP TRIGGER gesperrt BEFORE DELETE ON Filter_Tabelle "
                       "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    Filter_Kunden editor;
    editor.List1()->setCurrentRow(1);
    editor.Loeschen();
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(editor.List1()->count(), 2);
    EXPECT_EQ(editor.List1()->item(1)->text(), "[Ort] ='Köln'");
    editor.List1()->setCurrentRow(0);
    EXPECT_EQ(editor.Text1(2)->text(), "Bonner");

    // The same delete again without the trigger. The earlier error box is cleared first, so that
    // an empty message list speaks for this attempt alone.
    firmenDB().execute("DROP TRIGGER gesperrt");
    boxes.clearShown();
    editor.List1()->setCurrentRow(1);
    editor.Loeschen();
    EXPECT_TRUE(meldungen().isEmpty());
    ASSERT_EQ(editor.List1()->count(), 1);
    editor.List1()->setCurrentRow(0);
    EXPECT_EQ(editor.Text1(2)->text(), "Bonner");
    EXPECT_EQ(firmenDB().scalar("SELECT group_concat(Beschreibung) FROM Filter_Tabelle").toString(),
              "Bonner");
}

} // namespace
} // namespace zv::test
