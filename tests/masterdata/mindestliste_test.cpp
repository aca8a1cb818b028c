// The minimum-stock list: which articles lie below their minimum stock, its grid, its print on the
// shipped layout read back from the PDF, and the article window's menu item that opens it.
#include "artikel_fixture.h"
#include "support/dialog_answers.h"
#include "support/preview_pages.h"

#include "app/state/global_state.h"
#include "masterdata/articles/ListMindest.h"
#include "masterdata/articles/mindestliste.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/grid/bound_grid_export.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPushButton>

namespace zv::test::mindestliste
{
namespace
{

using namespace zv::artikel;

// Puts the shipped layout into the test's folder, where printing looks for it, and offers helpers
// to store articles and to read back the grid and the PDF.
class MindestlisteTest : public ArtikelTest
{
  protected:
    void SetUp() override
    {
        // The base set-up comes first because the copy needs its folder. A failed copy is fatal,
        // so the test body does not run without a layout.
        ArtikelTest::SetUp();
        ASSERT_TRUE(QFile::copy(QDir(ZV_LAYOUT_DIR).filePath("Mindest.lst"), folder.file("Mindest.lst")));
    }
    // An article with its stock and minimum stock (an invalid QVariant: empty).
    void lager(const QString& nummer, const QString& bezeichnung, const QVariant& bestand,
               const QVariant& mindest)
    {
        artikel(nummer, bezeichnung, "Voll", {{"AktBestand", bestand}, {"Mindestbestand", mindest}});
    }
    QStringList gridNummern(ListMindest& liste)
    {
        QStringList nummern;
        // Rows are read in the order the grid holds them, so comparing the result checks the
        // sorting as well as the selection.
        for (int zeile = 0; zeile < liste.sevgrid1()->gridModel().rowCount(); ++zeile)
            nummern << liste.sevgrid1()->cellText(zeile, Bestellnummer);
        return nummern;
    }
    // The text of every page of the printed PDF, one entry per page.
    QStringList pdfSeiten()
    {
        QPdfDocument pdf;
        // ASSERT cannot be used in a function that returns a value. If the load fails, the page
        // count is 0 and the list comes back empty, which the callers catch by asserting its size.
        EXPECT_EQ(pdf.load(folder.file("Mindest.pdf")), QPdfDocument::Error::None);
        QStringList seiten;
        for (int seite = 0; seite < pdf.pageCount(); ++seite)
            seiten << pdf.getAllText(seite).text();
        return seiten;
    }
};

// One stock against one minimum. An invalid QVariant leaves the column empty, darunter is the
// expected result, and name becomes part of the test's name.
struct Fall {
    const char* name;
    QVariant bestand;
    QVariant mindest;
    bool darunter;
};

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test;
// TestWithParam would bring in that base a second time.
class Unterschreitung : public MindestlisteTest, public ::testing::WithParamInterface<Fall>
{
};

TEST_P(Unterschreitung, OnlyAStockStrictlyBelowAGivenMinimumCounts)
{
    lager("A-1", "Schraube", GetParam().bestand, GetParam().mindest);
    // The yes-or-no check and the grid are run on the same article, so the two cannot drift apart
    // in what they count as below.
    EXPECT_EQ(hatUnterschreitung(firmenDB(), "[Bezeichnung]"), GetParam().darunter);
    ListMindest liste;
    liste.Refresh_Grid();
    EXPECT_EQ(liste.sevgrid1()->gridModel().rowCount(), GetParam().darunter ? 1 : 0);
}

// An empty value never counts as 0: no stock with a minimum of 5 is not below, while -1 under a
// minimum of 0 is. The pair 0.5 and 0.75 would be missed if both were cut to whole numbers. The
// generator at the end uses name as the test suffix, so names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Bestaende, Unterschreitung,
                         ::testing::Values(Fall{"Darunter", 2.0, 5.0, true}, Fall{"Gleich", 5.0, 5.0, false},
                                           Fall{"Darueber", 6.0, 5.0, false},
                                           Fall{"Negativ", -1.0, 0.0, true},
                                           Fall{"Bruchteil", 0.5, 0.75, true},
                                           Fall{"OhneBestand", QVariant(), 5.0, false},
                                           Fall{"OhneMindest", 2.0, QVariant(), false},
                                           Fall{"BeideLeer", QVariant(), QVariant(), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MindestlisteTest, TheGridShowsTheArticlesBelowByDescriptionWithTheListColumns)
{
    lager("B-2", "Zange", 1.0, 3.0);
    lager("B-1", QString::fromUtf8("Ölkanne"), 0.0, 2.0);
    lager("B-3", "Nagel", 10.0, 3.0);
    lager("B-4", "Anker", 2.0, 4.0);
    ListMindest liste;
    liste.show();
    // Refresh_Grid is not called here: showing the window has to fill the grid by itself.
    QApplication::processEvents();
    // B-3 is absent because its stock of 10 is above its minimum of 3. By plain character code, Ö
    // would come after Z and put B-1 last.
    EXPECT_EQ(gridNummern(liste), (QStringList{"B-4", "B-1", "B-2"})); // Ö sorts with O
    QStringList spalten;
    for (const ui::GridExportColumn& spalte : liste.sevgrid1()->shownColumns())
        spalten << spalte.caption;
    EXPECT_EQ(spalten, (QStringList{"Bestellnummer", "Bezeichnung", "Einheit", QString::fromUtf8("Grösse"),
                                    "Farbe", "Artikelgruppe", "AktBestand", "Mindest"}));
}

TEST_F(MindestlisteTest, ThePrintListsTheArticlesBelowInOrderOfDescription)
{
    lager("B-2", "Zange", 1.0, 3.0);
    lager("B-1", QString::fromUtf8("Ölkanne"), 0.0, 2.5);
    lager("B-3", "Nagel", 10.0, 3.0);
    lager("B-4", "Anker", 2.0, 4.0);
    execute("UPDATE Artikel_Tabelle SET Lieferant1 = 'Eisen Krause', Lagerort = 'Regal 7' "
            "WHERE Bestellnummer = 'B-2'");
    ListMindest liste;
    // The answer has to be in place before the click, since the options dialog comes up while the
    // click is still being handled.
    answerPrintOptions("PDF");
    liste.Command1()->click();

    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("|").toStdString();
    const QStringList seiten = pdfSeiten();
    // Exactly one page is required before first() is called, which must not be used on an empty
    // list.
    ASSERT_EQ(seiten.size(), 1);
    const QString text = seiten.first();
    EXPECT_FALSE(text.contains("Nagel"));
    const qsizetype anker = text.indexOf("Anker");
    const qsizetype oelkanne = text.indexOf(QString::fromUtf8("Ölkanne"));
    const qsizetype zange = text.indexOf("Zange");
    // indexOf gives -1 for a missing text. With Anker found at 0 or later, the two strict
    // comparisons prove the other names are present too, as well as in order.
    EXPECT_GE(anker, 0);
    EXPECT_GT(oelkanne, anker);
    EXPECT_GT(zange, oelkanne);
    EXPECT_TRUE(text.contains("Eisen Krause"));
    EXPECT_TRUE(text.contains("Regal 7"));
    EXPECT_TRUE(text.contains("2,5")); // the minimum in the German number form, and the shortfall
    EXPECT_TRUE(text.contains("Artikel unter Mindestbestand: 3"));
}

TEST_F(MindestlisteTest, ALongListGoesOnOverPagesWithEveryArticleOnce)
{
    // The numbers are padded to three digits, N-001 to N-070, so that none is the beginning of
    // another. Unpadded, N-1 would also be found in N-10 and the count of 1 below would fail.
    for (int i = 1; i <= 70; ++i)
        lager(QString("N-%1").arg(i, 3, 10, QChar('0')), QString("Artikel %1").arg(i, 3, 10, QChar('0')), 0.0,
              1.0);
    ListMindest liste;
    answerPrintOptions("PDF");
    liste.Drucken();

    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("|").toStdString();
    const QStringList seiten = pdfSeiten();
    ASSERT_GE(seiten.size(), 2);
    const QString alles = seiten.join('\n');
    for (int i = 1; i <= 70; ++i)
        EXPECT_EQ(alles.count(QString("N-%1").arg(i, 3, 10, QChar('0'))), 1) << i;
    // The closing line stands on the last page and counts the articles of all pages, not just
    // those of its own.
    EXPECT_TRUE(seiten.last().contains("Artikel unter Mindestbestand: 70"));
}

TEST_F(MindestlisteTest, ThePreviewShowsTheExpectedPages)
{
    lager("B-2", "Zange", 1.0, 3.0);
    lager("B-1", QString::fromUtf8("Ölkanne"), 0.0, 2.5);
    lager("B-4", "Anker", 2.0, 4.0);
    execute("UPDATE Artikel_Tabelle SET Lieferant1 = 'Eisen Krause', Lagerort = 'Regal 7' "
            "WHERE Bestellnummer = 'B-2'");
    ListMindest liste;
    QString seiten;
    // The pages are collected while Drucken runs, so seiten has to be handed over first and must
    // outlive that call.
    answerWithPreviewPages(seiten);
    liste.Drucken();

    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("|").toStdString();
    EXPECT_TRUE(matchesGoldenFile(seiten, QDir(ZV_GOLDEN_DIR).filePath("mindestliste.txt")));
    EXPECT_FALSE(QFile::exists(folder.file("Mindest.LL"))) << "the preview's file goes when it closes";
}

TEST_F(MindestlisteTest, ACancelledOptionsDialogEndsWithoutMessageOrFile)
{
    lager("B-2", "Zange", 1.0, 3.0);
    ListMindest liste;
    // A dialog without a targetBox is not the options dialog; returning false leaves it alone, and
    // only the right one is rejected.
    answerNextDialog<QDialog>([](QDialog& dialog) {
        if (!dialog.findChild<QComboBox*>(QStringLiteral("targetBox")))
            return false;
        dialog.reject();
        return true;
    });
    liste.Drucken();
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("|").toStdString();
    EXPECT_FALSE(QFile::exists(folder.file("Mindest.pdf")));
}

TEST_F(MindestlisteTest, AMissingLayoutFailsWithTheListMessage)
{
    lager("B-2", "Zange", 1.0, 3.0);
    // Takes away the copy made by SetUp, so the print starts with valid data but no layout.
    QFile::remove(folder.file("Mindest.lst"));
    ListMindest liste;
    liste.Drucken();
    EXPECT_EQ(meldungen(), QStringList{"Fehler beim Listendruck"});
}

TEST_F(MindestlisteTest, NoArticleBelowAnyMoreEndsInTheErrorBoxBeforeAnyJob)
{
    lager("B-2", "Zange", 1.0, 3.0);
    ListMindest liste;
    liste.Refresh_Grid();
    // The stock changes after the grid was filled, to 9 against a minimum of 3. The print
    // therefore has to deal with an empty result although the window was opened with a row in it.
    execute("UPDATE Artikel_Tabelle SET AktBestand = 9");
    liste.Drucken();
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().contains("3021")) << meldungen().first().toStdString();
    // The error must come up before the print job is started, so that no half-begun job is left
    // behind.
    EXPECT_FALSE(liste.ListLabel1()->job().isStarted());
}

TEST_F(MindestlisteTest, TheMenuItemOpensTheListOnlyWhenAnArticleIsBelow)
{
    // Stock equal to the minimum is not below it, so the first trigger may only show the message.
    lager("B-2", "Zange", 3.0, 3.0);
    oeffne();
    QAction* mindest = fenster->findChild<QAction*>("mnuFormMindest");
    ASSERT_NE(mindest, nullptr);
    mindest->trigger();
    EXPECT_EQ(meldungen(),
              QStringList{QString::fromUtf8("Keine Unterschreitung der Mindesbestände gefunden")});
    EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::None);

    execute("UPDATE Artikel_Tabelle SET AktBestand = 2");
    QString titel;
    // Set before the trigger, as the dialog is handled while it is open. A failed ASSERT leaves
    // only this lambda; titel then stays empty and the comparison further down fails too.
    beimNaechstenDialog([&](QDialog* dialog) {
        ASSERT_NE(qobject_cast<ListMindest*>(dialog), nullptr);
        titel = dialog->windowTitle();
    });
    mindest->trigger();
    EXPECT_EQ(titel, "Mindestbestand unterschritten bei...");
    // The one message is still that of the first trigger; opening the list adds none.
    EXPECT_EQ(meldungen().size(), 1);
}

} // namespace
} // namespace zv::test::mindestliste
