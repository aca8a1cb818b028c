#include "buchungen_fixture.h"
#include "platform/canvas/page_display.h"
#include "reports/bookkeeping/VSList.h"
#include "support/golden_pages.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{

class ListeTest : public BuchungenTest
{
  protected:
    void bucheKontobuchungen()
    {
        buche({.datum = "02.01.2017", .konto = 4400, .betrag = 59.5, .einAus = "A", .mwst = 9.5});
        buche({.datum = "03.01.2017", .konto = 8400, .betrag = 119.0, .mwst = 19.0});
        buche({.datum = "04.01.2017", .konto = 1360, .betrag = 500.0});
        buche({.datum = "05.01.2017", .konto = 300, .betrag = 1190.0, .einAus = "A", .mwst = 190.0});
        buche({.datum = "06.01.2017", .konto = 1800, .betrag = 20.0, .einAus = "A"});
        buche({.datum = "07.01.2017", .konto = QVariant(), .betrag = 10.0});
        buche({.datum = "08.01.2017", .konto = 8400, .betrag = 5.0, .einAus = QVariant()});
        buche({.datum = "09.01.2017", .konto = 8400, .betrag = 99.0, .ort = 0}); // another place
    }
    // The lines from the table's header row on, with their colours.
    static std::vector<Zeile> tabelle(const canvas::Document& doc, const QString& kopf)
    {
        std::vector<Zeile> z = zeilen(doc);
        const auto anfang =
            std::find_if(z.begin(), z.end(), [&](const Zeile& x) { return x.text.startsWith(kopf); });
        return {anfang, z.end()};
    }
};

TEST_F(ListeTest, AccountBookingsMarkTheKindsAndTotalIncomeAndExpenses)
{
    bucheKontobuchungen();
    VSList1 w(kontext("01.01.2017", "31.01.2017", 5), quelle());
    w.load();
    const std::vector<Zeile> z = tabelle(w.vp().document(), "Datum|");
    QStringList texte;
    std::vector<QColor> farben;
    for (const Zeile& x : z) {
        texte << x.text;
        farben.push_back(x.farbe);
    }
    EXPECT_EQ(
        texte,
        (QStringList{"Datum|E/A|Konto|Neutral /|Buchungstext|Betrag|davon", "Umbuchung|Mwst.",
                     "02.01.2017|A|4400|Buchung|59,50|9,50", "03.01.2017|E|8400|Buchung|119,00|19,00",
                     "04.01.2017|E|1360|Ja|Buchung|500,00", "05.01.2017|A|300|Anlage|Buchung|1.190,00|190,00",
                     "06.01.2017|A|1800|Privat|Buchung|20,00", "07.01.2017|E|Buchung|10,00",
                     "08.01.2017|8400|Buchung|5,00",
                     "Einnahmen: 129,00     Ausgaben: 1.269,50     (Differenz: -1.140,50)"}));
    // The header row black although the first booking is an expense; a booking without
    // direction black.
    EXPECT_EQ(farben, (std::vector<QColor>{schwarz, schwarz, rot, schwarz, schwarz, rot, rot, schwarz,
                                           schwarz, schwarz}));
    EXPECT_EQ(zeilen(w.vp().document()).front().text, "Kontobuchungen Kasse");
}

TEST_F(ListeTest, AccountBookingsWalkThreeYearsWithTheMiddleOneMissing)
{
    bucheIn(2015, {.datum = "20.12.2015", .konto = 8400, .betrag = 100.0});
    bucheIn(2015, {.datum = "20.12.2015", .konto = 8400, .betrag = 3.0, .ort = 0});
    buche({.datum = "10.01.2017", .konto = 4400, .betrag = 40.0, .einAus = "A", .mwst = 6.39});
    buche({.datum = "16.01.2017", .konto = 4400, .betrag = 1.0, .einAus = "A"}); // after the period
    VSList1 w(kontext("15.12.2015", "15.01.2017", 5), quelle());
    w.load();
    const std::vector<Zeile> z = tabelle(w.vp().document(), "Datum|");
    ASSERT_EQ(z.size(), 5u);
    EXPECT_EQ(z[0].text, "Datum|Konto|Neutral /|Buchungstext|E/A|Betrag|davon"); // E/A fifth
    EXPECT_EQ(z[2].text, "20.12.2015|8400|Buchung|E|100,00");
    EXPECT_EQ(z[3].text, "10.01.2017|4400|Buchung|A|40,00|6,39");
    EXPECT_EQ(z[3].farbe, rot);
    EXPECT_EQ(z[4].text, "Einnahmen: 100,00     Ausgaben: 40,00     (Differenz: 60,00)");
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(jahr->anzahlBuchungen(), 2); // the cash book's year is still open and readable

    // No booking in any year of the period: no header row, zero totals, no box.
    VSList1 leer(kontext("01.01.2014", "31.12.2014"), quelle());
    leer.load();
    EXPECT_TRUE(tabelle(leer.vp().document(), "Datum|").empty());
    EXPECT_EQ(texte(leer.vp().document()).back(), "Einnahmen: 0,00     Ausgaben: 0,00     (Differenz: 0,00)");
    EXPECT_TRUE(leer.vp().document().ended());
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(ListeTest, AListOfFortyThousandBookingsEndsWithItsTotals)
{
    {
        db::Transaction t(jahr->datenbank());
        for (int i = 0; i < 40000; ++i)
            buche({.datum = "15.03.2017", .konto = 8400, .betrag = 0.01});
        t.commit();
    }
    VSList1 w(kontext("01.01.2017", "31.12.2017", 5), quelle());
    w.load();
    const canvas::Document& doc = w.vp().document();
    int zeilenDerBuchungen = 0;
    for (int p = 0; p < doc.pageCount(); ++p)
        zeilenDerBuchungen += doc.page(p).texts().count("15.03.2017");
    EXPECT_EQ(zeilenDerBuchungen, 40000);
    EXPECT_TRUE(doc.ended());
    EXPECT_EQ(texte(doc).back(), "Einnahmen: 400,00     Ausgaben: 0,00     (Differenz: 400,00)");
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(ListeTest, AccountHistoryCarriesTheBalanceAndClosesEachMonthInBlue)
{
    buche({.datum = "03.01.2017", .konto = 8400, .betrag = 100.0, .empfaenger = "Kunde A"});
    buche({.datum = "20.01.2017", .konto = 4400, .betrag = 30.0, .einAus = "A", .empfaenger = "Papierhaus"});
    buche({.datum = "02.02.2017", .konto = 8400, .betrag = 50.0});
    buche({.datum = "05.02.2017", .konto = 8400, .betrag = QVariant()}); // no amount: moves nothing
    VSList2 w(kontext("01.01.2017", "31.12.2017", 5), quelle());
    w.load();
    const std::vector<Zeile> z = tabelle(w.vp().document(), "Datum|");
    QStringList texte;
    std::vector<QColor> farben;
    for (const Zeile& x : z) {
        texte << x.text;
        farben.push_back(x.farbe);
    }
    EXPECT_EQ(texte, (QStringList{"Datum|E/A|Einzahler/Empfänger|Buchungstext|Betrag|Saldo",
                                  "03.01.2017|E|Kunde A|Buchung|100,00|100,00",
                                  "20.01.2017|A|Papierhaus|Buchung|30,00|70,00", "Summe|70,00",
                                  "02.02.2017|E|Buchung|50,00|120,00", "05.02.2017|E|Buchung|120,00",
                                  "Summe|50,00"}));
    EXPECT_EQ(farben, (std::vector<QColor>{schwarz, schwarz, schwarz, blau, schwarz, schwarz, blau}));
    EXPECT_TRUE(w.vp().document().ended());
    EXPECT_TRUE(fehler.isEmpty());
}

TEST_F(ListeTest, IncomeOrExpenseListLeavesTransfersOut)
{
    buche({.datum = "02.01.2017", .konto = 8400, .betrag = 119.0, .mwst = 19.0, .empfaenger = "Kunde A"});
    buche({.datum = "03.01.2017", .konto = 1360, .betrag = 500.0});
    buche({.datum = "04.01.2017", .konto = 7777, .betrag = 10.0, .mwst = 1.6});
    buche({.datum = "05.01.2017", .konto = 300, .betrag = QVariant(), .mwst = 3.0});
    buche({.datum = "06.01.2017", .konto = 4400, .betrag = 59.5, .einAus = "A", .mwst = 9.5});
    struct Fall {
        int modus;
        QString titel;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {1,
         "Einnahmen Kasse",
         {"Datum|Buchungstext|Betrag|davon Mwst|Einzahler/Empfänger",
          "02.01.2017|Buchung|119,00|19,00|Kunde A", "04.01.2017|Buchung|10,00|1,60",
          "05.01.2017|Buchung|3,00", "Einnahmen: 129,00     Mwst.: 23,60"}},
        {2,
         "Ausgaben Kasse",
         {"Datum|Buchungstext|Betrag|davon Mwst|Einzahler/Empfänger", "06.01.2017|Buchung|59,50|9,50",
          "Ausgaben: 59,50     Mwst.: 9,50"}},
    };
    for (const Fall& fall : faelle) {
        ReportContext k = kontext("01.01.2017", "31.12.2017", 5);
        k.Dialog_Ergebnis = fall.modus;
        VSList7 w(k, quelle());
        w.load();
        QStringList texte;
        for (const Zeile& x : tabelle(w.vp().document(), "Datum|")) {
            texte << x.text;
            EXPECT_EQ(x.farbe, schwarz) << x.text.toStdString();
        }
        EXPECT_EQ(texte, fall.zeilen);
        EXPECT_EQ(zeilen(w.vp().document()).front().text, fall.titel);
    }
}

TEST_F(ListeTest, BookingsOfALedgerAccountInOneYearAndAcrossYears)
{
    bucheIn(
        2016,
        {.datum = "28.12.2016", .konto = 4400, .betrag = 11.9, .einAus = "A", .mwst = 1.9, .nummer = "3"});
    buche({.datum = "05.03.2017",
           .konto = 4400,
           .betrag = 119.0,
           .einAus = "A",
           .mwst = 19.0,
           .nummer = "17",
           .text = "Büromaterial"});
    buche({.datum = "06.03.2017", .konto = 4400, .betrag = 22.6, .mwst = 3.0}); // a refund, still summed
    buche({.datum = "07.03.2017", .konto = 8400, .betrag = 1000.0});            // another account
    Buchungsquelle q = quelle();
    q.Auswahl_Kontonummer = 4400;
    q.Auswahl_Titel = "4400 (Bürobedarf)";

    VSList3 einJahr(kontext("01.03.2017", "31.03.2017"), q);
    einJahr.load();
    std::vector<Zeile> z = tabelle(einJahr.vp().document(), "Belegdatum");
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z[1].text, "05.03.2017 / 17|Büromaterial|A|119,00|19,00");
    EXPECT_EQ(z[1].farbe, rot);
    EXPECT_EQ(z[2].text, "06.03.2017|Buchung|E|22,60|3,00");
    EXPECT_EQ(z[2].farbe, schwarz);
    EXPECT_EQ(z[3].text, "Gesamtsumme:          141,60");
    EXPECT_EQ(z[4].text, "Summe netto:          119,60");
    EXPECT_EQ(z[5].text, "Mehrwertsteuer:        22,00");
    EXPECT_EQ(zeilen(einJahr.vp().document()).front().text, "Buchungen auf Konto 4400 (Bürobedarf)");

    VSList3 jahre(kontext("01.12.2016", "31.03.2017"), q);
    jahre.load();
    z = tabelle(jahre.vp().document(), "Belegdatum");
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[1].text, "28.12.2016 / 3|Buchung|A|11,90|1,90");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(z[static_cast<std::size_t>(i)].farbe, schwarz) << "every row is black across years";
    EXPECT_EQ(z[4].text, "Gesamtsumme:          153,50");

    // The year of the start after the year of the end: no year read, header row and zero totals.
    VSList3 verkehrt(kontext("01.01.2018", "31.12.2016"), q);
    verkehrt.load();
    EXPECT_EQ(tabelle(verkehrt.vp().document(), "Belegdatum").size(), 4u);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(ListeTest, GoldenPageOfAccountBookings)
{
    bucheKontobuchungen();
    ReportContext k = kontext("01.01.2017", "31.01.2017", 5);
    k.Firmendaten = [] {
        return FirmData{QStringLiteral("Muster GmbH"),
                        {},
                        QStringLiteral("Hauptstr. 1"),
                        QStringLiteral("D"),
                        QStringLiteral("50667"),
                        QStringLiteral("Köln"),
                        {}};
    };
    VSList1 w(k, quelle());
    w.load();
    std::vector<print::Page> seiten;
    for (int p = 0; p < w.vp().document().pageCount(); ++p)
        seiten.push_back(canvas::displayPage(w.vp().document(), p));
    EXPECT_TRUE(matchesGoldenFile(pagesAsText(seiten), QStringLiteral(ZV_GOLDEN_DIR "/kontobuchungen.txt")));
}

} // namespace
} // namespace zv::test
