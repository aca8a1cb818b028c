#include "main_window_test_support.h"

#include "app/state/settings_files.h"
#include "platform/runtime/runtime_error.h"

namespace zv
{
namespace
{

// A fresh program folder, as the main window's tests have it.
using SettingsFilesTest = test::MainWindowTest;

// The quick-search entry of "fname.cnf", as the main window and the customer half both read it.
TEST_F(SettingsFilesTest, TheQuickSearchEntryIsReadAsANumberWithinTheList)
{
    EXPECT_EQ(liesSchnellsuchfeld(9), std::nullopt) << "no file: the default stands";
    struct Fall {
        const char* inhalt;
        std::optional<int> index;
    };
    const Fall faelle[] = {
        {"7", 7}, {" 3 ", 3}, {"0", 0}, {"-1", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.inhalt);
        schreibeEinzelnesElement(Feldname_Datei, QString::fromLatin1(fall.inhalt));
        EXPECT_EQ(liesSchnellsuchfeld(9), fall.index);
    }
    schreibeSchnellsuchfeld(9);
    EXPECT_EQ(liesErstesElement(Feldname_Datei), "9");
    try {
        liesSchnellsuchfeld(9);
        ADD_FAILURE() << "an entry past the list";
    } catch (const runtime::RuntimeError& fehler) {
        EXPECT_EQ(fehler.number(), 380);
    }
}

} // namespace
} // namespace zv
