// The import menu of the master-data windows: which window an item opens, what it says when there
// is none or no firm, and when the window shows its records anew.
#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "masterdata/form/importmenue.h"
#include "support/firm_fixture.h"

#include <QMenuBar>
#include <QWidget>

namespace zv::test::importmenue_tests
{
namespace
{

const QString NichtDa = QStringLiteral("Der Datenimport ist noch nicht verfügbar.");
const QString KeineFirma = QStringLiteral("Noch keine Datenbank geladen");

// Runs single menu items against import windows that are mere recorders. geoeffnet collects the
// names of the windows opened, neuGezeigt counts the calls that would show the records anew.
class ImportmenueTest : public FirmTest
{
  protected:
    // The registered windows hold a pointer to this fixture, so they must leave the registry
    // before it is destroyed.
    void TearDown() override
    {
        clearWindowRegistry();
        FirmTest::TearDown();
    }
    // The menu of `quellen` on a window of its own; the item `punkt` run as a click on it runs it.
    void waehle(std::span<const Importquelle> quellen, bool zuerstFirma, const QString& punkt)
    {
        QWidget fenster;
        QMenuBar leiste(&fenster);
        ui::CommandTable befehle(fenster);
        befehle.addMenus(leiste, {importmenue(quellen, {.eltern = &fenster,
                                                        .zuerstFirma = zuerstFirma,
                                                        .nachImport = [this] { ++neuGezeigt; }})});
        befehle.run(punkt);
    }
    // An import window that records its opening (and may close the firm, as a failed import can).
    void importfenster(const QString& name, bool schliesstFirma = false)
    {
        // The window counts as needing an open firm, so with DB_Offen false it must not be opened.
        // Setting DB_Offen to false inside it plays an import after which no firm is open.
        registerWindow(
            name,
            [this, name, schliesstFirma](QWidget*) {
                geoeffnet << name;
                if (schliesstFirma)
                    G().DB_Offen = false;
            },
            WindowNeeds::Firm);
    }

    QStringList geoeffnet;
    int neuGezeigt = 0;
};

TEST_F(ImportmenueTest, AnItemOpensItsWindowOrSaysWhyNotAndShowsTheRecordsAnewOnlyAfterAnImport)
{
    struct Fall {
        const char* name;
        bool zuerstFirma;
        bool registriert;
        bool firma;
        bool schliesstFirma;
        QStringList meldungen;
        bool geoeffnet;
        bool neuGezeigt;
    };
    // Columns: firm checked first, window registered, firm open, window closes the firm, then the
    // expected messages, opening and refresh. With neither window nor firm, zuerstFirma decides
    // the message: false gives NichtDa, true gives KeineFirma. In the case that closes the firm
    // the window does open, but the records are not shown anew, as there is no firm left to read.
    const Fall faelle[] = {
        {"no window", false, false, true, false, {NichtDa}, false, false},
        {"no window, no firm", false, false, false, false, {NichtDa}, false, false},
        {"window", false, true, true, false, {}, true, true},
        {"window, no firm", false, true, false, false, {KeineFirma}, false, false},
        {"window closing the firm", false, true, true, true, {}, true, false},
        {"firm first: no window", true, false, true, false, {NichtDa}, false, false},
        {"firm first: no window, no firm", true, false, false, false, {KeineFirma}, false, false},
        {"firm first: window", true, true, true, false, {}, true, true},
        {"firm first: window, no firm", true, true, false, false, {KeineFirma}, false, false},
    };
    for (const Fall& fall : faelle) {
        // Registrations, messages and both records outlast a round, so each is reset before the
        // next case.
        clearWindowRegistry();
        boxes.clearShown();
        geoeffnet.clear();
        neuGezeigt = 0;
        G().DB_Offen = fall.firma;
        if (fall.registriert)
            importfenster(QStringLiteral("mnuImport9"), fall.schliesstFirma);
        waehle(lieferantenImporte(), fall.zuerstFirma, QStringLiteral("mnuImport9"));
        EXPECT_EQ(meldungen(), fall.meldungen) << fall.name;
        EXPECT_EQ(!geoeffnet.isEmpty(), fall.geoeffnet) << fall.name;
        EXPECT_EQ(neuGezeigt, fall.neuGezeigt ? 1 : 0) << fall.name;
    }
}

TEST_F(ImportmenueTest, AnArticleItemOpensTheArticleImportNeverTheSupplierImportOfTheSameName)
{
    // All four names are registered, so a mix-up would open the wrong window and show in the list
    // instead of ending in a message.
    for (const char* name : {"mnuImport5", "ArtikelImport5", "mnuImport12", "ArtikelImport12"})
        importfenster(QString::fromLatin1(name));
    // The article menu keeps the item name mnuImport5 but opens ArtikelImport5; the supplier menu
    // opens the window named like its item.
    waehle(artikelImporte(), false, QStringLiteral("mnuImport5"));
    waehle(artikelImporte(), false, QStringLiteral("mnuImport12"));
    waehle(lieferantenImporte(), true, QStringLiteral("mnuImport5"));
    EXPECT_EQ(geoeffnet, (QStringList{"ArtikelImport5", "ArtikelImport12", "mnuImport5"}));
    // One refresh for each of the three imports.
    EXPECT_EQ(neuGezeigt, 3);
}

} // namespace
} // namespace zv::test::importmenue_tests
