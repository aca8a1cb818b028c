// The marking grids of customers, articles, suppliers and employees: the rows offered, the marks
// written, and the ways out that write nothing.
#include "support/firm_fixture.h"

#include "app/state/global_state.h"
#include "masterdata/selection/PrintAusw.h"
#include "masterdata/selection/druckmarkierung.h"
#include "platform/ui/grid/bound_grid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace zv::test
{
namespace
{

class Druckmarkierung : public FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        const std::pair<const char*, const char*> kunden[] = {
            {"K-3", "Cäsar"}, {"K-1", "Anton"}, {"K-2", "Berta"}, {"K-4", "Dora"}};
        for (const auto& [nummer, name] : kunden)
            execute(
                "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Ort, Statist1) VALUES (?, ?, ?, 7)",
                {QString::fromLatin1(nummer), QString::fromUtf8(name),
                 QString::fromLatin1(nummer) == "K-4" ? QStringLiteral("Bonn") : QStringLiteral("Köln")});
        G().Druck_Filter.clear();
        G().Druck_Sortierung = "[Name_Firma],[Vorname],[Ort],[Strasse]";
        G().Dialog_Ergebnis = 0;
    }

    // The grid shown, as the user sees it: the key column of each row.
    static QStringList schluessel(Markierraster& raster)
    {
        QStringList alle;
        for (int zeile = 0; zeile < raster.sevgrid1->gridModel().rowCount(); ++zeile)
            alle << raster.sevgrid1->cellText(zeile, 0);
        return alle;
    }

    // Clicks the rows, the first plainly, the others with Ctrl held.
    static void waehle(Markierraster& raster, const QList<int>& zeilen)
    {
        auto* grid = raster.sevgrid1;
        bool erste = true;
        for (const int zeile : zeilen) {
            const QRect zelle = grid->visualRect(grid->model()->index(zeile, 0));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, erste ? Qt::NoModifier : Qt::ControlModifier,
                              zelle.center());
            erste = false;
        }
    }

    QStringList marken()
    {
        return rows("SELECT Kundennummer, Statist1 FROM Kunden_Tabelle ORDER BY Kundennummer");
    }
};

TEST_F(Druckmarkierung, TheChosenCustomersAreMarkedAndEveryOtherOneIsNot)
{
    G().Druck_Filter = "[Ort] = 'Köln'";
    PrintAusw3 raster;
    raster.show();
    EXPECT_EQ(raster.windowTitle(), "Datensätze auswählen");
    ASSERT_EQ(schluessel(raster), (QStringList{"K-1", "K-2", "K-3"})) << "filtered and sorted";
    EXPECT_TRUE(raster.sevgrid1->selectedRecordRows().isEmpty());
    EXPECT_GT(raster.sevgrid1->columnWidthTwips(raster.sevgrid1->gridModel().columnOfField("Name_Firma")), 0);
    EXPECT_EQ(raster.sevgrid1->columnWidthTwips(raster.sevgrid1->gridModel().columnOfField("E_Mail")), 0);

    waehle(raster, {0, 2});
    QTest::mouseClick(raster.PrintButton, Qt::LeftButton);
    EXPECT_EQ(marken(), (QStringList{"K-1|1", "K-2|0", "K-3|1", "K-4|0"}))
        << "a customer the grid did not show loses its mark as well";
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(raster.result(), QDialog::Accepted);
}

TEST_F(Druckmarkierung, ColumnsShowTheirWholeCaptionAndTextAndWideOnesKeepTheirWidth)
{
    execute("UPDATE Kunden_Tabelle SET Plz = '50667' WHERE Kundennummer = 'K-1'");
    PrintAusw3 raster;
    raster.show();
    auto* grid = raster.sevgrid1;
    const QFontMetrics kopf(grid->horizontalHeader()->font());
    const QFontMetrics zelle(grid->font());
    struct Spalte {
        const char* feld;
        const char* text; // must fit whole
        bool kopfzeile;
    };
    const Spalte spalten[] = {
        {"Kundennummer", "Kundennummer", true}, // 1200 twips are narrower than the caption
        {"Plz", "50667", false},                // 600 twips are narrower than a postal code
        {"Name_Firma", "Name_Firma", true},
    };
    for (const Spalte& s : spalten) {
        SCOPED_TRACE(s.feld);
        const int spalte = grid->gridModel().columnOfField(s.feld);
        ASSERT_GE(spalte, 0);
        const QFontMetrics& metrik = s.kopfzeile ? kopf : zelle;
        EXPECT_GT(grid->columnWidth(spalte), metrik.horizontalAdvance(QString::fromUtf8(s.text)));
    }
    EXPECT_NEAR(grid->columnWidthTwips(grid->gridModel().columnOfField("Name_Firma")), 2500, 30)
        << "a column wide enough keeps its width";
}

TEST_F(Druckmarkierung, WithoutAChoiceOrOnCancelNothingIsWritten)
{
    PrintAusw3 raster;
    raster.show();
    QTest::mouseClick(raster.PrintButton, Qt::LeftButton);
    EXPECT_EQ(meldungen(), QStringList{"Zuerst einen Datensatz auswählen"});
    EXPECT_TRUE(raster.isVisible()) << "the grid stays open";

    waehle(raster, {1});
    QTest::mouseClick(raster.CancelButton, Qt::LeftButton);
    EXPECT_EQ(marken(), (QStringList{"K-1|7", "K-2|7", "K-3|7", "K-4|7"}));
    EXPECT_EQ(G().Dialog_Ergebnis, 0);
}

TEST_F(Druckmarkierung, AConditionTheParserRefusesShowsTheErrorBoxAndAnEmptyGrid)
{
    G().Druck_Filter = "[Ort] = 'Köln'; DELETE FROM Kunden_Tabelle";
    PrintAusw3 raster;
    raster.show();
    EXPECT_EQ(raster.sevgrid1->gridModel().rowCount(), 0);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().front().contains("Number: 3075")) << meldungen().front().toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Kunden_Tabelle").toInt(), 4);
}

TEST_F(Druckmarkierung, EmployeesAreMarkedByTheirNumberAndARowWithoutOneIsPassedOver)
{
    execute("INSERT INTO Mitarbeiter_Tabelle (Mitarbeiternummer, Name) VALUES ('M-2', 'Zander'), "
            "('M-1', 'Abel'), (NULL, 'Ohne')");
    G().Druck_Sortierung = "[Name],[Vorname],[Ort],[Strasse]";
    PrintAusw6 raster;
    raster.show();
    EXPECT_EQ(raster.windowTitle(), "Mitarbeiter/Verkäufer auswählen");
    ASSERT_EQ(schluessel(raster), (QStringList{"M-1", "", "M-2"}));
    waehle(raster, {0, 1});
    QTest::mouseClick(raster.PrintButton, Qt::LeftButton);
    EXPECT_EQ(meldungen(), QStringList{"Auswahl nicht möglich, Datensatz besitzt keine Mitarbeiternummer"});
    EXPECT_EQ(rows("SELECT Name, Statist1 FROM Mitarbeiter_Tabelle ORDER BY Name"),
              (QStringList{"Abel|1", "Ohne|0", "Zander|0"}));
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
}

TEST_F(Druckmarkierung, ArticlesAreListedInTheArticleWindowsOrderWhateverTheHandOverSays)
{
    execute("INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung) VALUES ('A-2', 'Zange'), "
            "('A-1', 'Hammer'), ('A-3', 'Bohrer')");
    G().Druck_Filter = "[Bezeichnung] = 'Zange'";
    G().Druck_Sortierung = "[Gibtsnicht]";
    G().Sortfolge_Artikel = "[Bezeichnung]";
    PrintAusw4 raster;
    raster.show();
    EXPECT_EQ(raster.windowTitle(), "Artikel auswählen");
    ASSERT_EQ(schluessel(raster), (QStringList{"A-3", "A-1", "A-2"}));
    waehle(raster, {2});
    QTest::mouseClick(raster.PrintButton, Qt::LeftButton);
    EXPECT_EQ(rows("SELECT Bestellnummer, Statist1 FROM Artikel_Tabelle ORDER BY Bestellnummer"),
              (QStringList{"A-1|0", "A-2|1", "A-3|0"}));
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Druckmarkierung, SuppliersAreMarkedByTheirNumberEvenWithoutAChosenOrder)
{
    execute("INSERT INTO Lieferanten_Tabelle (Lieferantennummer, Name_Firma, Statist1) VALUES "
            "('L-1', 'Ahrens', 1), ('L-2', 'Brandt', NULL), ('L-3', 'Claasen', 5)");
    G().Druck_Sortierung.clear(); // the sort editor was used and no order chosen
    PrintAusw5 raster;
    raster.show();
    EXPECT_EQ(raster.windowTitle(), "Lieferanten auswählen");
    ASSERT_EQ(schluessel(raster).size(), 3) << meldungen().join("\n").toStdString();
    EXPECT_TRUE(meldungen().isEmpty());
    const int zeile = int(schluessel(raster).indexOf("L-2"));
    waehle(raster, {zeile});
    QTest::mouseClick(raster.PrintButton, Qt::LeftButton);
    EXPECT_EQ(rows("SELECT Lieferantennummer, Statist1 FROM Lieferanten_Tabelle ORDER BY 1"),
              (QStringList{"L-1|0", "L-2|1", "L-3|0"}))
        << meldungen().join("\n").toStdString();
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
}

TEST_F(Druckmarkierung, AFailingRunLeavesTheOldMarksAndTheGridOpen)
{
    execute("UPDATE Kunden_Tabelle SET Statist1 = CASE Kundennummer WHEN 'K-2' THEN 1 ELSE 0 END");
    execute("CREATE TRIGGER gesperrt BEFORE UPDATE OF Statist1 ON Kunden_Tabelle "
            "WHEN NEW.Kundennummer = 'K-3' AND NEW.Statist1 = 1 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    PrintAusw3 raster;
    raster.show();
    waehle(raster, {0, 2}); // Anton, Cäsar
    QTest::mouseClick(raster.PrintButton, Qt::LeftButton);
    EXPECT_EQ(meldungen().size(), 1) << "the error box";
    EXPECT_EQ(marken(), (QStringList{"K-1|0", "K-2|1", "K-3|0", "K-4|0"})) << "nothing half-written";
    EXPECT_EQ(G().Dialog_Ergebnis, 0);
    EXPECT_TRUE(raster.isVisible());
}

TEST_F(Druckmarkierung, TheResetRewritesOnlyTheRowsThatHoldAMark)
{
    execute("UPDATE Kunden_Tabelle SET Statist1 = CASE Kundennummer WHEN 'K-2' THEN 1 WHEN 'K-4' THEN NULL "
            "ELSE 0 END");
    execute("CREATE TABLE geschrieben (nummer TEXT)");
    execute("CREATE TRIGGER mitschrift AFTER UPDATE OF Statist1 ON Kunden_Tabelle "
            "BEGIN INSERT INTO geschrieben VALUES (NEW.Kundennummer); END");
    markiere(firmenDB(), customerKind(), {"K-1"});
    EXPECT_EQ(rows("SELECT nummer FROM geschrieben ORDER BY nummer"), (QStringList{"K-1", "K-2", "K-4"}));
    EXPECT_EQ(marken(), (QStringList{"K-1|1", "K-2|0", "K-3|0", "K-4|0"}));
}

} // namespace
} // namespace zv::test
