#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "platform/db/database/database.h"
#include "platform/runtime/numbered_error.h"
#include "reports/charts/umsatz_statistik.h"
#include "support/firm_fixture.h"

#include <QDate>

namespace zv::charts
{
namespace
{

class UmsatzStatistikTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        fuelleFesteListen(G()); // month names and federal states, as the program fills them at start
    }
    // A document: kind 2 order/invoice, 1 quote; paid 1 or 0; its date (null: none) and gross total,
    // stored as the document saves it and as its one tax-free position (null: no totals stored).
    void beleg(QDate datum, const char* brutto, int art = 2, int bezahlt = 1)
    {
        const QString nummer = QStringLiteral("R%1").arg(++nummer_);
        execute(QStringLiteral(
                    "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, Rechnungsnummer, "
                    "SummeBrutto) VALUES (?, ?, ?, ?, ?)"),
                {art, bezahlt, datum.isValid() ? QVariant(datum) : QVariant(), nummer,
                 brutto ? QVariant(QString::fromUtf8(brutto)) : QVariant()});
        if (brutto)
            position(nummer, "0,00", brutto, brutto);
    }
    void position(const QString& beleg, const char* satz, const char* netto, const char* brutto)
    {
        execute(QStringLiteral("INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, MwSt_Prozent, "
                               "Gesamtpreis_Netto, Gesamtpreis_Brutto) VALUES (?, ?, ?, ?)"),
                {beleg, QString::fromUtf8(satz), QString::fromUtf8(netto), QString::fromUtf8(brutto)});
    }
    static QStringList beschriftungen(const Diagrammdaten& daten)
    {
        QStringList texte;
        for (const Saeule& s : daten.saeulen)
            texte << s.beschriftung;
        return texte;
    }
    int nummer_ = 0;
};

TEST_F(UmsatzStatistikTest, MonthsAndQuartersOfTheYearFromPaidOrdersOnly)
{
    EXPECT_FALSE(hatBezahlteRechnungen(firmenDB()));
    beleg(QDate(2017, 1, 5), "1.234,50");
    beleg(QDate(2017, 3, 31), "100,25");
    beleg(QDate(2017, 4, 1), "0,25");
    beleg(QDate(2017, 8, 20), "1.200");
    beleg(QDate(2017, 12, 31), "-10,00");
    beleg(QDate(2017, 2, 1), "999,00", 1);    // a quote
    beleg(QDate(2017, 2, 1), "999,00", 2, 0); // unpaid
    beleg(QDate(), "999,00");                 // no date
    beleg(QDate(2016, 12, 31), "999,00");     // another year
    beleg(QDate(2018, 1, 1), "999,00");
    beleg(QDate(2017, 6, 1), nullptr); // no amount
    EXPECT_TRUE(hatBezahlteRechnungen(firmenDB()));

    const Diagrammdaten monate = jahresumsatz(firmenDB(), 2017, G().Monatsnamen);
    EXPECT_EQ(monate.titel, QStringLiteral("Aufteilung des Jahresumsatzes nach Monaten"));
    EXPECT_EQ(monate.fussnote, QStringLiteral("2017 (2.525,00)"));
    EXPECT_FALSE(monate.spaltenzahl);
    EXPECT_EQ(beschriftungen(monate),
              (QStringList{"Januar (1.234,50)", "Februar (0,00)", "März (100,25)", "April (0,25)",
                           "Mai (0,00)", "Juni (0,00)", "Juli (0,00)", "August (1.200,00)",
                           "September (0,00)", "Oktober (0,00)", "November (0,00)", "Dezember (-10,00)"}));
    EXPECT_DOUBLE_EQ(monate.saeulen[0].wert, 1234.5);

    const Diagrammdaten quartale = quartalsumsatz(firmenDB(), 2017);
    EXPECT_EQ(quartale.titel, QStringLiteral("Quartalumsatz 2017"));
    EXPECT_EQ(quartale.fussnote, QStringLiteral("Gesamt: 2.525,00"));
    EXPECT_EQ(beschriftungen(quartale), (QStringList{"1.Quartal (1.334,75)", "2.Quartal (0,25)",
                                                     "3.Quartal (1.200,00)", "4.Quartal (-10,00)"}));

    const Diagrammdaten leer = quartalsumsatz(firmenDB(), 2015);
    EXPECT_EQ(leer.fussnote, QStringLiteral("Gesamt: 0,00"));
    EXPECT_EQ(beschriftungen(leer),
              (QStringList{"1.Quartal (0,00)", "2.Quartal (0,00)", "3.Quartal (0,00)", "4.Quartal (0,00)"}));
}

TEST_F(UmsatzStatistikTest, DaysOfTheMonthWithLeapYearFebruary)
{
    struct Fall {
        int jahr;
        int monat;
        int tage;
    };
    for (const Fall& fall : {Fall{2024, 2, 29}, Fall{2000, 2, 29}, Fall{1900, 2, 28}, Fall{2023, 2, 28},
                             Fall{2017, 4, 30}, Fall{2017, 3, 31}}) {
        const Diagrammdaten tage = monatsumsatz(firmenDB(), fall.jahr, fall.monat, G().Monatsnamen);
        EXPECT_EQ(tage.spaltenzahl, fall.tage) << fall.jahr << "-" << fall.monat;
        EXPECT_EQ(int(tage.saeulen.size()), fall.tage) << fall.jahr << "-" << fall.monat;
    }
    beleg(QDate(2017, 3, 31), "12,50");
    beleg(QDate(2017, 3, 31), "0,50");
    beleg(QDate(2017, 4, 1), "7,00");
    const Diagrammdaten maerz = monatsumsatz(firmenDB(), 2017, 3, G().Monatsnamen);
    EXPECT_EQ(maerz.titel, QStringLiteral("Aufteilung des Monatumsatzes nach Tagen"));
    EXPECT_EQ(maerz.fussnote, QStringLiteral("März 2017 (13,00)"));
    EXPECT_EQ(maerz.saeulen[4].beschriftung, QStringLiteral("5   (0,00)"));
    EXPECT_EQ(maerz.saeulen[30].beschriftung, QStringLiteral("31   (13,00)"));
}

// A partial payment is part of the revenue: a paid invoice counts with the gross total of its
// positions, not with what its stored total says was still due.
TEST_F(UmsatzStatistikTest, APaidInvoiceCountsItsWholeGrossTotal)
{
    struct Fall {
        const char* name;
        const char* gespeichert; // SummeBrutto as the document stores it
        const char* teilzahlung;
    };
    for (const Fall& f :
         {Fall{"a partial payment below the VAT", "18.318,80", "5.000,00"},
          Fall{"a partial payment above the VAT: the net total stored", "19.662,43", "20.000,00"},
          Fall{"no partial payment", "23.318,80", nullptr}}) {
        SCOPED_TRACE(f.name);
        execute("DELETE FROM Rechnung_Tabelle");
        execute("DELETE FROM Gesamt_Bestell_Tabelle");
        execute(
            QStringLiteral("INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, "
                           "Rechnungsnummer, SummeNetto, SummeBrutto, Teilzahlung1_Brutto) VALUES (2, 1, ?, "
                           "'400003', '19.662,43', ?, ?)"),
            {QDate(2017, 5, 5), QString::fromUtf8(f.gespeichert),
             f.teilzahlung ? QVariant(QString::fromUtf8(f.teilzahlung)) : QVariant()});
        position("400003", "19,00", "19.000,00", "22.610,00");
        position("400003", "7,00", "662,43", "708,80");
        const Diagrammdaten monate = jahresumsatz(firmenDB(), 2017, G().Monatsnamen);
        EXPECT_EQ(monate.fussnote, QStringLiteral("2017 (23.318,80)"));
        EXPECT_EQ(monate.saeulen[4].beschriftung, QStringLiteral("Mai (23.318,80)"));
    }
}

TEST_F(UmsatzStatistikTest, AnAmountThatIsNoNumberStopsTheChart)
{
    beleg(QDate(2017, 5, 5), "zwölf");
    try {
        jahresumsatz(firmenDB(), 2017, G().Monatsnamen);
        ADD_FAILURE() << "the chart was computed";
    } catch (const NumberedError& fehler) {
        EXPECT_EQ(fehler.number(), 13);
    }
}

TEST_F(UmsatzStatistikTest, MoreThan32767PaidOrdersAreCounted)
{
    db::Transaction schreiben(firmenDB());
    for (int k = 0; k < 33000; ++k)
        beleg(QDate(2017, 1 + k % 12, 1), "1,00");
    schreiben.commit();
    const Diagrammdaten monate = jahresumsatz(firmenDB(), 2017, G().Monatsnamen);
    EXPECT_EQ(monate.fussnote, QStringLiteral("2017 (33.000,00)"));
    EXPECT_EQ(monate.saeulen[11].beschriftung, QStringLiteral("Dezember (2.750,00)"));
}

} // namespace
} // namespace zv::charts
