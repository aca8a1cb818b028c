/*
 * Checks the asset register and the overviews of accounts and assets by the texts on their
 * finished pages. The report tests store their rows, load a report window directly with a context
 * of fixed date, and compare runs of neighbouring texts, starting from a name or number that
 * begins a table row. The remaining tests go through the menu commands instead and expect a
 * message and no window when accounts or the open year are missing.
 */
#include "app/state/window_registry.h"
#include "auswertung_fixture.h"
#include "platform/canvas/document.h"
#include "platform/canvas/surface.h"
#include "reports/bookkeeping/VSAnlVerm.h"
#include "reports/bookkeeping/VSUeberblick.h"
#include "reports/bookkeeping/kassen_kontext.h"
#include "reports/bookkeeping/ueberblick_befehle.h"

namespace zv
{
namespace
{

// Joins the texts of all pages in page order, so a table row can be read as consecutive entries
// wherever the page breaks fall.
QStringList texteVon(ReportWindow& fenster)
{
    QStringList alle;
    for (const auto& seite : fenster.vp().document().pages())
        alle << seite.texts();
    return alle;
}

class AnlagenBerichtTest : public test::AuswertungTest
{
  protected:
    void SetUp() override
    {
        test::AuswertungTest::SetUp();
        G().Kassenjahr = 2024;
    }
    // A linear value of -1 is printed as "L", 0 as "D". The amounts are counted from the year of
    // purchase, the first one belonging to that year; an empty string stores NULL. They are
    // written by name, so names must differ within a test. The asset number is the highest so far
    // plus one, starting at 1.
    void anlage(const char* name, const char* datum, const char* wert, const char* dauer, int linear,
                const QVariant& prozent, const QStringList& betraege)
    {
        execute("INSERT INTO Anlagen_Tabelle (Bezeichnung, gekauft_bei, Anschaffungsdatum, Anschaffungswert, "
                "Nutzungsdauer, Geringwertig, Linear, Prozent, Afa_Konto, Anlagenummer) VALUES (?, 'Büro "
                "AG', ?, ?, "
                "?, 0, ?, ?, 410, (SELECT COALESCE(MAX(Anlagenummer), 0) + 1 FROM Anlagen_Tabelle))",
                {name, datum, wert, dauer, linear, prozent});
        for (int k = 0; k < betraege.size(); ++k)
            execute(QStringLiteral("UPDATE Anlagen_Tabelle SET Betrag_%1Jahr = ? WHERE Bezeichnung = ?")
                        .arg(k + 1),
                    {betraege[k].isEmpty() ? QVariant() : QVariant(betraege[k]), name});
    }
    // The date is fixed so that the pages do not depend on the day of the run. The error handler
    // holds on to the fixture, so a window given this context must not outlive the test.
    ReportContext kontext()
    {
        ReportContext k = kassenKontext(firmenDB(), &*jahr);
        k.today = QDate(2024, 4, 10);
        k.Fehler_Anzeigen = [this](const std::exception& e) { fehler << QString::fromUtf8(e.what()); };
        return k;
    }
    // Exceptions handed to the reports' error handler end up here and do not fail a test by
    // themselves; it has to check that the list is empty.
    QStringList fehler;
};

TEST_F(AnlagenBerichtTest, TheRegisterOfTheYear)
{
    anlage("Regal", "2024-03-01 00:00:00", "1.000,00", "5", -1, QVariant(), {"200,00", "200,00"});
    // The amounts stand for 2022 to 2025. By the start of 2024 the car has lost 3.750,00 and
    // 5.000,00, which leaves 21.250,00 of 30.000,00. The 5.000,00 for 2025 must not count yet.
    anlage("Auto", "2022-06-01 00:00:00", "30.000,00", "6", 0, 25.0,
           {"3.750,00", "5.000,00", "", "5.000,00"});
    anlage("Zelt", "2025-01-10 00:00:00", "300,00", "3", -1, QVariant(), {"100,00"});
    VSAnlVerm fenster(firmenDB(), kontext());
    fenster.load();
    const QStringList t = texteVon(fenster);
    EXPECT_TRUE(t.contains("Verzeichnis des Anlagevermögens im Jahr 2024"));
    // In the order of the names; the car's third year has no amount, the tent is bought after the year.
    EXPECT_EQ(t.mid(t.indexOf("Auto"), 9), (QStringList{"Auto", "01.06.2022", "30.000,00", "6 J.", "D",
                                                        "25,00", "21.250,00", "21.250,00", "0,00"}));
    // Bought during the year, the shelf counts with its full price at the start. Its rate was not
    // stored and follows from the useful life: 100 / 5 = 20,00.
    EXPECT_EQ(t.mid(t.indexOf("Regal"), 9), (QStringList{"Regal", "01.03.2024", "1.000,00", "5 J.", "L",
                                                         "20,00", "1.000,00", "800,00", "200,00"}));
    EXPECT_EQ(t.mid(t.indexOf("Zelt"), 9), (QStringList{"Zelt", "10.01.2025", "300,00", "3 J.", "L", "33,33",
                                                        "300,00", "300,00", "0,00"}));
    // The totals include the tent, though it is bought later: 21.250,00 + 1.000,00 + 300,00 =
    // 22.550,00 at the start, and 200,00 less at the end.
    EXPECT_TRUE(t.contains("Gesamtwert zum Anfang des Jahres:    22.550,00"));
    EXPECT_TRUE(t.contains("Gesamtwert zum Ende des Jahres:      22.350,00"));
    EXPECT_TRUE(t.contains("Gesamtabschreibung des Jahres:          200,00"));
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(AnlagenBerichtTest, AFirmWithoutAssetsGetsTheEmptyRegister)
{
    VSAnlVerm fenster(firmenDB(), kontext());
    fenster.load();
    EXPECT_TRUE(fehler.isEmpty());
    // Even without a single asset the document has to be brought to its end, with a total of zero.
    EXPECT_TRUE(fenster.vp().document().ended());
    EXPECT_TRUE(texteVon(fenster).contains("Gesamtabschreibung des Jahres:            0,00"));
}

TEST_F(AnlagenBerichtTest, TheOverviewsOfAccountsAndAssets)
{
    execute(
        "UPDATE Konten_Tabelle SET Privatanteil = 1234.5, Buchungstext = 'Tanken' WHERE Kontonummer = 4530");
    VSKonten konten(firmenDB(), G().Steuersaetze, kontext());
    konten.load();
    const QStringList k = texteVon(konten);
    EXPECT_EQ(k.mid(k.indexOf("4530"), 7),
              (QStringList{"4530", "Kfz-Kosten", "2:19,00%", "Tanken", "1.234,50", "0,00", "A"}));
    EXPECT_LT(k.indexOf("410"), k.indexOf("8400"));

    // The value is stored without a thousands separator and with one decimal, and still has to be
    // printed as 1.234,50.
    anlage("Regal", "2017-03-15 00:00:00", "1234,5", "5", -1, QVariant(), {});
    VSAnlagen anlagen(firmenDB(), kontext());
    anlagen.load();
    const QStringList a = texteVon(anlagen);
    EXPECT_EQ(a.mid(a.indexOf("Regal"), 7),
              (QStringList{"Regal", "Büro AG", "15.03.2017", "1.234,50", "5 J.", "Nein", "410"}));
}

TEST_F(AnlagenBerichtTest, TheOverviewOfTheAccountsNeedsAccounts)
{
    // The registry is shared by the whole program: it is cleared here so that only the overviews
    // are registered, and again at the end so that they do not reach the next test.
    clearWindowRegistry();
    registriereUeberblicke();
    execute("DELETE FROM Konten_Tabelle");
    // True although no window comes up: the command was found and answered with a message.
    EXPECT_TRUE(openWindow("mnuStammViewKonten", nullptr));
    EXPECT_EQ(meldungen(), QStringList{"Keine Konten gefunden"});
    EXPECT_TRUE(dialogs.shown().isEmpty());
    clearWindowRegistry();
}

// The register reads the open year's depreciation: without an open year it says so and shows nothing.
class AnlagenBefehlTest : public test::KassenbefehlTest
{
  protected:
    void registriere() override { registriereUeberblicke(); }
};

TEST_F(AnlagenBefehlTest, TheRegisterNeedsTheOpenYear)
{
    // The year has to be closed before the command runs, as the fixture provides an open one.
    jahr->KonDBClose();
    fuehreAus("mnuStatAnlagen");
    EXPECT_EQ(meldungen(), QStringList{"Noch keine Datenbank geladen"});
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
} // namespace zv
