#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "platform/db/database/database.h"
#include "reports/charts/Artikeldiagramm.h"
#include "reports/charts/artikel_statistik.h"
#include "reports/charts/diagramm.h"
#include "support/firm_fixture.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zv::charts
{
namespace
{

class ArtikelStatistikTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        fuelleFesteListen(G()); // month names and federal states, as the program fills them at start
    }
    void artikel(const char* nummer, const char* bezeichnung)
    {
        execute(QStringLiteral("INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung) VALUES (?, ?)"),
                {QString::fromUtf8(nummer), QString::fromUtf8(bezeichnung)});
    }
    // A document with its positions, each (article number, net total, quantity).
    void beleg(QDate datum, std::vector<std::tuple<const char*, const char*, const char*>> positionen,
               int art = 2, int bezahlt = 1)
    {
        const QString nummer = QStringLiteral("R%1").arg(++nummer_);
        execute(QStringLiteral(
                    "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, Rechnungsnummer) "
                    "VALUES (?, ?, ?, ?)"),
                {art, bezahlt, datum.isValid() ? QVariant(datum) : QVariant(), nummer});
        for (const auto& [artikelnummer, netto, menge] : positionen) {
            const auto text = [](const char* t) { return t ? QVariant(QString::fromUtf8(t)) : QVariant(); };
            execute(QStringLiteral("INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Bestellnummer, "
                                   "Gesamtpreis_Netto, Menge) VALUES (?, ?, ?, ?)"),
                    {nummer, text(artikelnummer), text(netto), text(menge)});
        }
    }
    static Artikelauswahl auswahl(Artikelwert wert, Einteilung einteilung, int jahr = 2017)
    {
        Artikelauswahl a;
        a.wert = wert;
        a.einteilung = einteilung;
        a.jahr = jahr;
        a.formatMenge = QStringLiteral("#,##0.00");
        a.monatsnamen = G().Monatsnamen;
        return a;
    }
    static QStringList beschriftungen(const Diagrammdaten& daten)
    {
        QStringList texte;
        for (const Saeule& s : daten.saeulen)
            texte << s.beschriftung;
        return texte;
    }
    void belegeDesJahres()
    {
        beleg(QDate(2017, 3, 31),
              {{"AB-1", "1.234,50", "2"}, {"AB-1", "10,00", "3,5"}, {"ab-1", "99,00", "1"}});
        beleg(QDate(2017, 4, 1), {{"AB-1", "5,50", "1"}, {"X", "7,00", "1"}});
        beleg(QDate(2017, 11, 2), {{"AB-1", "-2,00", "-1"}, {"AB-1", nullptr, nullptr}});
        beleg(QDate(2017, 5, 5), {{"AB-1", "500,00", "9"}}, 1);    // a quote
        beleg(QDate(2017, 5, 5), {{"AB-1", "500,00", "9"}}, 2, 0); // unpaid
        beleg(QDate(), {{"AB-1", "500,00", "9"}});                 // no date
        beleg(QDate(2016, 5, 5), {{"AB-1", "500,00", "9"}});       // another year
    }
    int nummer_ = 0;
};

// An article's chart runs over the article's positions and looks up each one's document, with and
// without statistics: SQLite would otherwise walk every paid document of the year and its positions.
TEST_F(ArtikelStatistikTest, DrivesFromTheArticlesPositionsWithAndWithoutStatistics)
{
    execute(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                       "INSERT INTO Rechnung_Tabelle (Rechnungsnummer, VendrakArt, Bezahlt, Rechnungsdatum) "
                       "SELECT 'R' || i, 2, 1, '2017-03-01 00:00:00' FROM n"));
    execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Bestellnummer, Gesamtpreis_Netto, Menge) "
        "SELECT 'R' || ((i - 1) / 10 + 1), 'A' || (i % 1000), '2,00', '1' FROM n"));
    for (const bool analysiert : {false, true}) {
        if (analysiert)
            execute(QStringLiteral("ANALYZE"));
        for (const bool umsatz : {true, false}) {
            const QStringList loops = planLoops(artikelStatistikAbfrage(umsatz));
            ASSERT_EQ(loops.size(), 2) << loops.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(loops[0].startsWith(QLatin1String("SEARCH p USING INDEX")))
                << (analysiert ? "analysed: " : "") << loops.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(loops[1].startsWith(QLatin1String("SEARCH r USING INDEX")))
                << (analysiert ? "analysed: " : "") << loops.join(QLatin1Char('\n')).toStdString();
        }
    }
    const Diagrammdaten daten =
        artikelStatistik(firmenDB(), auswahl(Artikelwert::Umsatz, Einteilung::Monate), "A7", "Sieben");
    EXPECT_EQ(daten.fussnote, QStringLiteral("2017 (Netto-Gesamtumsatz: 40,00)"));
}

TEST_F(ArtikelStatistikTest, RevenueAndQuantityByQuarterAndMonthOfExactlyTheArticle)
{
    belegeDesJahres();
    const Diagrammdaten umsatz =
        artikelStatistik(firmenDB(), auswahl(Artikelwert::Umsatz, Einteilung::Quartale), "AB-1", "Schraube");
    EXPECT_EQ(umsatz.titel, QStringLiteral("Schraube\n(AB-1)"));
    EXPECT_EQ(umsatz.fussnote, QStringLiteral("2017 (Netto-Gesamtumsatz: 1.248,00)"));
    EXPECT_EQ(beschriftungen(umsatz), (QStringList{"1. Quartal   (1.244,50)", "2. Quartal   (5,50)",
                                                   "3. Quartal   (0,00)", "4. Quartal   (-2,00)"}));

    const Diagrammdaten menge =
        artikelStatistik(firmenDB(), auswahl(Artikelwert::Menge, Einteilung::Monate), "AB-1", "Schraube");
    EXPECT_EQ(menge.fussnote, QStringLiteral("2017 (Gesamtmenge: 5,50)"));
    EXPECT_EQ(menge.saeulen[2].beschriftung, QStringLiteral("März (5,50)"));
    EXPECT_EQ(menge.saeulen[3].beschriftung, QStringLiteral("April (1,00)"));
    EXPECT_EQ(menge.saeulen[10].beschriftung, QStringLiteral("November (-1,00)"));
    EXPECT_DOUBLE_EQ(menge.saeulen[2].wert, 5.5);

    const Diagrammdaten ohne =
        artikelStatistik(firmenDB(), auswahl(Artikelwert::Umsatz, Einteilung::Monate, 2015), "", "");
    EXPECT_EQ(ohne.titel, QStringLiteral("\n()"));
    EXPECT_EQ(ohne.fussnote, QStringLiteral("2015 (Netto-Gesamtumsatz: 0,00)"));
    EXPECT_EQ(ohne.saeulen[0].beschriftung, QStringLiteral("Januar (0,00)"));
}

TEST_F(ArtikelStatistikTest, WindowBrowsesTheArticlesByDescriptionAndKeepsTheChartPastTheEnds)
{
    belegeDesJahres();
    artikel("X", "Zange");
    artikel("AB-1", "Schraube");
    artikel("K7", "Dübel");
    Artikeldiagramm fenster({QStringLiteral("Stat1Art"), QStringLiteral("Netto-Umsatz"), 4}, firmenDB(),
                            auswahl(Artikelwert::Umsatz, Einteilung::Quartale));
    fenster.load();
    fenster.show();
    const auto gezeigt = [&] {
        return fenster.Text1[0]->text() + QLatin1Char('|') + fenster.Text1[1]->text();
    };
    EXPECT_EQ(gezeigt(), QStringLiteral("K7|Dübel"));
    EXPECT_EQ(fenster.VtChart1().titel(), QStringLiteral("Dübel\n(K7)"));

    QTest::keyClick(fenster.Text1[1], Qt::Key_PageDown);
    EXPECT_EQ(gezeigt(), QStringLiteral("AB-1|Schraube"));
    EXPECT_EQ(fenster.VtChart1().spalte(1).beschriftung, QStringLiteral("1. Quartal   (1.244,50)"));
    fenster.NextButton->click();
    EXPECT_EQ(gezeigt(), QStringLiteral("X|Zange"));
    EXPECT_EQ(fenster.VtChart1().spalte(2).beschriftung, QStringLiteral("2. Quartal   (7,00)"));

    QTest::keyClick(fenster.EndButton(), Qt::Key_PageDown); // past the last: fields empty, chart kept
    EXPECT_EQ(gezeigt(), QStringLiteral("|"));
    EXPECT_EQ(fenster.VtChart1().titel(), QStringLiteral("Zange\n(X)"));
    EXPECT_TRUE(meldungen().isEmpty());
    QTest::keyClick(fenster.Text1[0], Qt::Key_PageDown);
    EXPECT_EQ(meldungen(), QStringList{"Kein weiterer Datensatz"});
    QTest::keyClick(fenster.Text1[0], Qt::Key_PageUp);
    EXPECT_EQ(gezeigt(), QStringLiteral("X|Zange"));
    QTest::keyClick(fenster.Text1[0], Qt::Key_Home);
    EXPECT_EQ(gezeigt(), QStringLiteral("K7|Dübel"));

    G().Edit_Modus = true; // a record window is editing: the keys do nothing
    QTest::keyClick(fenster.Text1[0], Qt::Key_End);
    EXPECT_EQ(gezeigt(), QStringLiteral("K7|Dübel"));
    G().Edit_Modus = false;
    QTest::keyClick(fenster.Text1[0], Qt::Key_End);
    EXPECT_EQ(gezeigt(), QStringLiteral("X|Zange"));
}

TEST_F(ArtikelStatistikTest, WindowWithoutArticlesShowsTheZeroChartAndRefusesToBrowse)
{
    Artikeldiagramm fenster({QStringLiteral("Stat4Art"), QStringLiteral("Menge"), 12}, firmenDB(),
                            auswahl(Artikelwert::Menge, Einteilung::Monate, 2016));
    fenster.load();
    EXPECT_EQ(fenster.VtChart1().titel(), QStringLiteral("\n()"));
    EXPECT_EQ(fenster.VtChart1().fussnote(), QStringLiteral("2016 (Gesamtmenge: 0,00)"));
    EXPECT_EQ(fenster.VtChart1().spalte(12).beschriftung, QStringLiteral("Dezember (0,00)"));
    fenster.FirstButton->click();
    fenster.LastButton->click();
    fenster.PrevButton->click();
    fenster.NextButton->click();
    EXPECT_EQ(meldungen(), (QStringList{"Noch kein Datensatz eingegeben oder ausgewählt",
                                        "Noch kein Datensatz eingegeben oder ausgewählt",
                                        "Kein weiterer Datensatz", "Kein weiterer Datensatz"}));
}

} // namespace
} // namespace zv::charts
