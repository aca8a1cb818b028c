// The toolbars and window keys the frame builds for the record windows: each window's buttons in
// their groups, a separator only between two groups shown, and the keys that run a command.
#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "masterdata/articles/ArtikelInp.h"
#include "masterdata/employees/VerkInp.h"
#include "masterdata/suppliers/LieferantInp.h"
#include "support/firm_fixture.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>
#include <functional>
#include <memory>

namespace zv::test::werkzeugleiste_tests
{
namespace
{

// Builds the article, supplier and employee windows and compares their toolbars, bound keys and
// menu bars with lists written out here. Toolbars and menus are read through their actions and
// turned into lists of object names, so that one comparison covers order, missing entries and
// extra ones. Each test first fills the fixed lists in the global state and only then creates a
// window.
class WerkzeugleisteTest : public FirmTest
{
};

TEST_F(WerkzeugleisteTest, EachWindowShowsItsButtonsInGroupsAndBindsItsKeys)
{
    fuelleFesteListen(G());
    struct Fall {
        const char* name;
        // A function rather than a window, so that each window is created in its own round and
        // destroyed at its end.
        std::function<std::unique_ptr<Stammdatenfenster>()> fenster;
        QStringList knoepfe; // "|" a separator
        int bildgroesse;     // 0: the style's
        QStringList tasten;  // the keys bound, of F1 to F6
    };
    const Fall faelle[] = {
        {"article",
         [] { return std::make_unique<ArtikelInp>(); },
         {"SaveKey", "|", "AddKey", "EditKey", "DelKey", "|", "FirstKey", "PrevKey", "NextKey", "LastKey",
          "|", "EndKey"},
         20,
         {"F1", "F2", "F3", "F4", "F5"}},
        {"supplier",
         [] { return std::make_unique<LieferantInp>(); },
         {"AddKey",  "EditKey",    "DelKey", "|",        "SeekKey", "SortKey",  "ViewKey",
          "|",       "EtikettKey", "|",      "DatumKey", "|",       "FirstKey", "PrevKey",
          "NextKey", "LastKey",    "|",      "EndKey",   "|",       "BreakKey"},
         0,
         {"F2", "F3", "F4", "F5"}},
        {"employee",
         [] { return std::make_unique<VerkInp>(); },
         {"AddKey", "EditKey", "DelKey", "|", "SortKey", "ViewKey", "|", "EtikettKey", "|", "DatumKey", "|",
          "FirstKey", "PrevKey", "NextKey", "LastKey", "|", "EndKey"},
         0,
         {}},
    };
    for (const Fall& fall : faelle) {
        const std::unique_ptr<Stammdatenfenster> fenster = fall.fenster();
        QStringList knoepfe;
        // Separators become "|" in the same list, so a doubled separator, or one at either end,
        // also fails the comparison.
        for (QAction* aktion : fenster->Toolbar1()->actions()) {
            knoepfe << (aktion->isSeparator() ? QStringLiteral("|") : aktion->objectName());
            // Each button needs an icon. The action has just been added to the list, so last()
            // names the one that lacks it.
            EXPECT_TRUE(aktion->isSeparator() || !aktion->icon().isNull())
                << fall.name << " " << knoepfe.last().toStdString();
        }
        EXPECT_EQ(knoepfe, fall.knoepfe) << fall.name;
        // With 0 the size is left to the style, which differs between platforms, so there is no
        // fixed number to compare.
        if (fall.bildgroesse > 0) {
            EXPECT_EQ(fenster->Toolbar1()->iconSize(), QSize(fall.bildgroesse, fall.bildgroesse))
                << fall.name;
        }
        QStringList tasten;
        for (int f = 1; f <= 6; ++f) {
            // Qt numbers the function keys in sequence, so f = 3 gives Key_F3. The loop goes on to
            // F6, which no window lists, so binding it would be noticed.
            if (fenster->commands().hasKey(Qt::Key_F1 + f - 1)) {
                tasten << QStringLiteral("F%1").arg(f);
            }
        }
        EXPECT_EQ(tasten, fall.tasten) << fall.name;
        // The record keys are bound in all three windows, even in the employee window, which has
        // no function keys.
        for (int taste : {Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End}) {
            EXPECT_TRUE(fenster->commands().hasKey(taste)) << fall.name << " " << taste;
        }
    }
}

TEST_F(WerkzeugleisteTest, TheManualIsOneCommandOfEveryWindowAndTheArticleWindowsF1)
{
    fuelleFesteListen(G());
    // The order matters: the article window is at index 0 and is the one asked for F1 at the end.
    const std::unique_ptr<Stammdatenfenster> fenster[] = {std::make_unique<ArtikelInp>(),
                                                          std::make_unique<LieferantInp>()};
    // The missing manual is said of at every request: each window's command, and F1 again.
    for (const auto& f : fenster) {
        boxes.clearShown();
        f->Befehl("Handbuch");
        // The size is asserted before front() is used, which would be undefined on an empty list.
        ASSERT_EQ(meldungen().size(), 1) << f->objectName().toStdString();
        EXPECT_TRUE(meldungen().front().startsWith("Das Handbuch „Handbuch.pdf“ fehlt"));
    }
    boxes.clearShown();
    // runKey returns true when the key is bound. The same message as from the command shows that
    // F1 leads to the manual.
    EXPECT_TRUE(fenster[0]->commands().runKey(Qt::Key_F1));
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().front().startsWith("Das Handbuch „Handbuch.pdf“ fehlt"));
}

// Adding a record puts a row in hand and must switch off the whole menu bar; cancelling must
// switch it on again.
TEST_F(WerkzeugleisteTest, EveryMenuOfTheBarIsOffWhileARowIsInHand)
{
    fuelleFesteListen(G());
    execute("INSERT INTO UstGruppe_Tabelle (Umsatzsteuergruppe) VALUES ('Voll')"); // an article needs one
    struct Fall {
        std::function<std::unique_ptr<Stammdatenfenster>()> fenster;
        QStringList menues; // the bar's menus and commands, in order
    };
    const Fall faelle[] = {
        {[] { return std::make_unique<ArtikelInp>(); },
         {"mnuArtikel", "mnuStamm", "mnuForm", "mnuImport", "mnuExport", "mnuTastatur"}},
        {[] { return std::make_unique<LieferantInp>(); },
         {"mnuLieferant", "mnuForm", "mnuBestellung", "mnuImport", "mnuTastatur"}},
        {[] { return std::make_unique<VerkInp>(); }, {"mnuMitarbeiter", "mnuForm", "mnuStamm", "mnuBeenden"}},
    };
    for (const Fall& fall : faelle) {
        const std::unique_ptr<Stammdatenfenster> fenster = fall.fenster();
        // Lists the entries whose state equals the argument, in the order of the bar. Since the
        // complete list is expected each time, menues(false) also proves that no entry stayed on.
        const auto menues = [&fenster](bool an) {
            QStringList namen;
            for (QAction* menue : fenster->Menue()->actions()) {
                if (menue->isEnabled() == an) {
                    namen << menue->objectName();
                }
            }
            return namen;
        };
        EXPECT_EQ(menues(true), fall.menues);
        fenster->AddDaten();
        // Without a row in hand the next check would say nothing about the rule, so the test stops
        // here if adding did not work.
        ASSERT_TRUE(fenster->rowInHand()) << fall.menues.front().toStdString();
        EXPECT_EQ(menues(false), fall.menues);
        fenster->CancelDaten();
        EXPECT_EQ(menues(true), fall.menues);
    }
}

} // namespace
} // namespace zv::test::werkzeugleiste_tests
