#include "bookkeeping/cashbook/RechnAusw2.h"
#include "bookkeeping/store/rechnungsuebernahme.h"
#include "platform/db/recordset/recordset.h"
#include "support/firm_fixture.h"
#include "support/typing.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zv::kasse
{
namespace
{

TEST(SteueranteilDerRechnungTest, TheVatOfTheAmountStillDue)
{
    struct Fall {
        const char* netto;
        const char* faellig;
        std::array<QString, 3> zahlungen;
        const char* steuer;
    };
    const Fall faelle[] = {
        {"100,00", "119,00", {}, "19"},                      // gross 119 against net 100
        {"84,03", "100,00", {}, "15,97"},                    //
        {"1.000,00", "1.190,00", {}, "190"},                 // totals with thousands points
        {"100,00", "100,00", {}, ""},                        // no VAT
        {"-100,00", "-119,00", {}, ""},                      // a credit: negative totals
        {"", "119,00", {}, ""},                              // no net total: no tax part
        {"100,00", "", {}, ""},                              // nothing due
        {"100,00", "59,50", {"59,50", "", ""}, "9,5"},       // half paid: half the VAT
        {"100,00", "19,00", {"50,00", "50,00", ""}, "3,03"}, // 19 % of 119 due is 3,03
        {"100,00", "0,00", {"119,00", "", ""}, ""},          // fully paid by partial payments
    };
    for (const Fall& fall : faelle) {
        Rechnungszeile rechnung;
        rechnung.summeNetto = QString::fromUtf8(fall.netto);
        rechnung.summeBrutto = QString::fromUtf8(fall.faellig);
        rechnung.teilzahlungen = fall.zahlungen;
        EXPECT_EQ(steueranteilDerRechnung(rechnung), QString::fromUtf8(fall.steuer))
            << fall.netto << " / " << fall.faellig;
    }
}

// The tax of an amount booked for an invoice of one rate: the invoice's own for the amount still
// due, else the tax of the amount at the invoice's rate.
TEST(SteuerDesBetragsTest, TheTaxFollowsTheAmountAtTheInvoicesRate)
{
    struct Fall {
        const char *netto, *faellig, *teilzahlung, *satz, *betrag;
        const char* steuer; // empty: none
    };
    const Fall faelle[] = {
        {"500,00", "595,00", "", "19", "595,00", "95"},     // the amount due: the invoice's VAT
        {"500,00", "595,00", "", "19", "12,50", "2"},       // 12,50 × 19 / 119 = 1,9958
        {"500,00", "595,00", "", "19", "1,50", "0,24"},     // 0,2395
        {"500,00", "595,00", "", "19", "-5,00", "-0,8"},    // a refund takes its tax back
        {"500,00", "595,00", "", "7", "10,70", "0,7"},      // at the invoice's rate, whatever it is
        {"500,00", "500,00", "", "0", "12,50", ""},         // free of tax
        {"100,00", "59,50", "59,50", "19", "59,50", "9,5"}, // part paid: the share of the VAT due
        {"100,00", "59,50", "59,50", "19", "10,00", "1,6"},
    };
    for (const Fall& fall : faelle) {
        Rechnungszeile rechnung;
        rechnung.summeNetto = QString::fromUtf8(fall.netto);
        rechnung.summeBrutto = QString::fromUtf8(fall.faellig);
        rechnung.teilzahlungen = {QString::fromUtf8(fall.teilzahlung), {}, {}};
        const std::optional<format::Decimal> steuer =
            steuerDesBetrags(rechnung, format::Decimal::fromText(QString::fromUtf8(fall.satz)),
                             format::Decimal::fromText(QString::fromUtf8(fall.betrag)));
        EXPECT_EQ(steuer ? steuer->toText() : QString(), QString::fromUtf8(fall.steuer))
            << fall.betrag << " at " << fall.satz;
    }
}

TEST(TeileNachSaetzenTest, TheAmountSplitOverTheRatesAddsUpToTheCent)
{
    using format::Decimal;
    const auto d = [](const char* text) { return Decimal::fromText(QString::fromLatin1(text)); };
    // 800,00 net at 19 % and 80,00 net at 7 % (and a line of text): gross 1.037,60, VAT 157,60.
    const belege::Belegsummen summen =
        belege::berechneSummen({{"19", "800,00", "952,00"}, {"", "", ""}, {"7", "80,00", "85,60"}}, {});
    struct Fall {
        const char* betrag;
        std::optional<Decimal> haupt;
        QStringList erwartet; // rate|amount|VAT per booking
    };
    const Fall faelle[] = {
        {"1037,60", std::nullopt, {"19|952|152", "7|85,6|5,6"}},       // the largest rate first
        {"1037,60", d("7"), {"7|85,6|5,6", "19|952|152"}},             // the rate of the account above
        {"1037,60", d("16"), {"19|952|152", "7|85,6|5,6"}},            // a rate the invoice lacks
        {"537,60", std::nullopt, {"19|493,25|78,75", "7|44,35|2,91"}}, // 500,00 paid: 81,66 VAT due
        {"1,00", std::nullopt, {"19|0,92|0,15", "7|0,08|0"}}, // the VAT left to the last rate: 0,15 in all
        {"-1037,60", std::nullopt, {"19|-952|-152", "7|-85,6|-5,6"}},
    };
    for (const Fall& fall : faelle) {
        QStringList anteile;
        for (const Satzanteil& a : teileNachSaetzen(summen, d(fall.betrag), fall.haupt))
            anteile << a.satz.toText() + "|" + a.betrag.toText() + "|" + a.mwst.toText();
        EXPECT_EQ(anteile.join(" / ").toStdString(), fall.erwartet.join(" / ").toStdString()) << fall.betrag;
    }
    // One rate, or no positions: one booking as the invoice's totals give it.
    EXPECT_TRUE(
        teileNachSaetzen(belege::berechneSummen({{"19", "800,00", "952,00"}, {"19", "1,00", "1,19"}}, {}),
                         d("953,19"))
            .empty());
    EXPECT_TRUE(teileNachSaetzen(belege::berechneSummen({}, {}), d("119")).empty());
}

TEST(TeileNachSaetzenTest, TheRowOfARate)
{
    std::array<Steuersatz_Eintrag, 10> saetze{};
    saetze[0].Bezeichnung = "steuerfrei";
    saetze[0].Steuersatz = "0,00";
    saetze[1].Bezeichnung = "nur Steuer";
    saetze[1].Steuersatz = "100,00";
    saetze[2].Bezeichnung = "Umsatzsteuer 19 %";
    saetze[2].Steuersatz = "19,00";
    saetze[4].Steuersatz = "7,00"; // a row without a name is no rate
    saetze[5].Bezeichnung = "Umsatzsteuer 7 %";
    saetze[5].Steuersatz = "7";
    EXPECT_EQ(steuerzeileVon(format::Decimal(19), saetze), 2);
    EXPECT_EQ(steuerzeileVon(format::Decimal(7), saetze), 5);
    EXPECT_EQ(steuerzeileVon(format::Decimal(0), saetze), 0);
    EXPECT_EQ(steuerzeileVon(format::Decimal(16), saetze), std::nullopt);
}

// An invoice of 19 % on 8400 and 7 % on 8300 (and on 8310, which has no booking text): the text the
// account choice put into the boxes gives way to each booking's own account's; a typed one, or the
// one naming the invoice, stands on every booking.
TEST(SetzeBuchungstexteTest, EachRateTakesItsOwnAccountsTextUnlessTheTextWasTyped)
{
    struct Fall {
        const char* wie;
        const char* text;           // in the boxes
        bool textVomKonto;          // put there by the account choice
        std::int32_t weiteresKonto; // the account of the 7 % booking
        std::array<const char*, 2> erwartet;
    };
    const Fall faelle[] = {
        {"the account's text", "Erlöse 19", true, 8300, {"Erlöse 19", "Erlöse 7"}},
        {"an account without a text", "Erlöse 19", true, 8310, {"Erlöse 19", ""}},
        {"a typed text", "Kasse Januar", false, 8300, {"Kasse Januar", "Kasse Januar"}},
        {"typed as the account's", "Erlöse 19", false, 8300, {"Erlöse 19", "Erlöse 19"}},
        {"the invoice's", "Rechnung-Nr.: R3", false, 8300, {"Rechnung-Nr.: R3", "Rechnung-Nr.: R3"}},
    };
    const auto kontotext = [](std::int32_t konto) {
        return konto == 8400   ? QStringLiteral("Erlöse 19")
               : konto == 8300 ? QStringLiteral("Erlöse 7")
                               : QString();
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        Buchung neunzehn;
        neunzehn.Afa_Konto = 8400;
        neunzehn.Buchungstext = QString::fromUtf8(fall.text);
        Buchung sieben = neunzehn;
        sieben.Afa_Konto = fall.weiteresKonto;
        std::vector<Buchung> buchungen{neunzehn, sieben};
        setzeBuchungstexte(buchungen, fall.textVomKonto, kontotext);
        EXPECT_EQ(buchungen[0].Buchungstext, QString::fromUtf8(fall.erwartet[0]));
        EXPECT_EQ(buchungen[1].Buchungstext, QString::fromUtf8(fall.erwartet[1]));
    }
}

TEST(TextNenntRechnungTest, TheNumberStandsWholeAfterTheTakeoversWords)
{
    struct Fall {
        const char* text;
        const char* nummer;
        bool nennt;
    };
    const Fall faelle[] = {
        {"Rechnung-Nr.: 400000", "400000", true},
        {"Rechnung-Nr.: 400000 Erlöse 19", "400000", true},
        {"Rechnung-Nr.: 400000.", "400000", true},
        {"Rechnung-Nr.: 4000001", "400000", false},
        {"Rechnung-Nr.: 400000-1", "400000", false},
        {"Rechnung-Nr.: 400000A", "400000", false},
        {"Rechnung-Nr.: 4000001 Rechnung-Nr.: 400000", "400000", false},
        {"Kranz, Rechnung-Nr.: 400000", "400000", false},
        {"rechnung-nr.: 400000", "400000", false},
        {"Rechnung-Nr.: 1400000", "400000", false},
        {"Erlöse 400000", "400000", false},
        {"Rechnung-Nr.: 400000", "", false},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(textNenntRechnung(QString::fromUtf8(fall.text), QString::fromUtf8(fall.nummer)), fall.nennt)
            << fall.text << " / " << fall.nummer;
}

class RechnungsauswahlTest : public test::FirmTest
{
  protected:
    void rechnung(const char* nummer, QDate datum, int art, bool bezahlt, const QString& zahlungsweg)
    {
        execute(QStringLiteral(
                    "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, Rechnungsnummer, "
                    "Zahlungsweg, SummeNetto, SummeBrutto, R_SortDatum) VALUES (?, ?, ?, ?, ?, "
                    "'100,00', '119,00', ?)"),
                {art, bezahlt ? 1 : 0, datum, QString::fromLatin1(nummer), zahlungsweg,
                 datum.year() * 10000 + datum.month() * 100 + datum.day()});
    }

    QStringList nummern(const Rechnungsauswahl& auswahl)
    {
        QStringList ergebnis;
        const Rechnungsfilter rechnungen = rechnungsFilter(auswahl);
        const std::unique_ptr<db::Recordset> zeilen = firmenDB().openDynaset(
            QStringLiteral("Rechnung_Tabelle"), rechnungen.filter, rechnungen.sortierung);
        for (long i = 0; i < zeilen->RecordCount(); ++i) {
            zeilen->setAbsolutePosition(i);
            const Rechnungszeile rechnung =
                rechnungAusZeile([&zeilen](const QString& feld) { return zeilen->field(feld); });
            ergebnis << rechnung.rechnungsnummer;
        }
        return ergebnis;
    }
};

TEST_F(RechnungsauswahlTest, SelectsInvoicesOfThePeriodKindAndPaymentWay)
{
    rechnung("R3", {2017, 3, 1}, 2, true, "Bar");
    rechnung("R1", {2017, 1, 5}, 2, false, "Überweisung");
    rechnung("R2", {2017, 1, 5}, 2, true, "O'Brien's Kasse");
    rechnung("A1", {2017, 2, 1}, 1, true, "Bar"); // a quote
    rechnung("R9", {2016, 12, 31}, 2, true, "Bar");
    struct Fall {
        Rechnungsauswahl auswahl;
        QStringList nummern;
    };
    const Fall faelle[] = {
        {{20170101, 20171231, false, ""}, {"R1", "R2", "R3"}},
        {{20170101, 20171231, true, ""}, {"R2", "R3"}},
        {{20170101, 20171231, false, "Bar"}, {"R3"}},
        {{20170101, 20171231, true, "O'Brien's Kasse"}, {"R2"}},
        {{20170101, 20171231, false, "x' OR '1'='1"}, {}},
        {{20170201, 20170131, false, ""}, {}},
        {{20170105, 20170105, false, ""}, {"R1", "R2"}},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(nummern(fall.auswahl), fall.nummern) << fall.auswahl.zahlungsweg.toStdString();
}

TEST_F(RechnungsauswahlTest, DialogHandsBackTheChoiceOfItsYear)
{
    execute(QStringLiteral("INSERT INTO Zahlungsweg_Tabelle (Zahlungsweg) VALUES ('Bar')"));
    const QDate heute(2017, 6, 15);
    RechnAusw2 dialog(firmenDB(), 2017, nullptr, heute);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.Text1[0]->text(), "01.01.2017");
    EXPECT_EQ(dialog.Text1[1]->text(), "15.06.2017");
    EXPECT_EQ(dialog.Combo1->currentText(), "");
    EXPECT_GE(dialog.Combo1->findText("Bar"), 0);
    QTest::mouseClick(dialog.Option1[1], Qt::LeftButton, {}, QPoint(8, dialog.Option1[1]->height() / 2));
    dialog.Combo1->setFocus();
    test::typeText(dialog.Combo1, QStringLiteral("  Scheck und Wechsel über 25 Zeichen  "));
    QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    ASSERT_TRUE(dialog.ergebnis().has_value());
    EXPECT_EQ(dialog.ergebnis()->vonSortDatum, 20170101);
    EXPECT_EQ(dialog.ergebnis()->bisSortDatum, 20170615);
    EXPECT_TRUE(dialog.ergebnis()->nurBezahlte);
    EXPECT_EQ(dialog.ergebnis()->zahlungsweg, "Scheck und Wechsel über");
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(RechnungsauswahlTest, DialogRefusesDatesMissingWrongOrOfAnotherYear)
{
    struct Fall {
        const char* von;
        const char* bis;
        const char* meldung;
        int fokus;
    };
    const Fall faelle[] = {
        {"", "31.12.2017", "Zuerst ein Datum eingegeben", 0},
        {"01.01.2017", "abc", "Zuerst ein Datum eingegeben", 1},
        {"01.01.2016", "31.12.2017", "Jahrzahl muß mit ausgewählten Steuerjahr übereinstimmen", 0},
        {"01.01.2017", "1.1.2018", "Jahrzahl muß mit ausgewählten Steuerjahr übereinstimmen", 1},
    };
    for (const Fall& fall : faelle) {
        boxes.clearShown();
        RechnAusw2 dialog(firmenDB(), 2017, nullptr, QDate(2024, 3, 1));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // OK takes each box as if it had been left.
        dialog.Text1[0]->setText(QString::fromUtf8(fall.von));
        dialog.Text1[1]->setText(QString::fromUtf8(fall.bis));
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        EXPECT_EQ(meldungen(), QStringList{QString::fromUtf8(fall.meldung)}) << fall.von << " " << fall.bis;
        EXPECT_TRUE(dialog.Text1[fall.fokus]->hasFocus()) << fall.von << " " << fall.bis;
        EXPECT_FALSE(dialog.ergebnis().has_value());
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(RechnungsauswahlTest, CancelHandsBackNothing)
{
    dialogs.next(
        [](QDialog& d) { QTest::mouseClick(dynamic_cast<RechnAusw2&>(d).CancelButton, Qt::LeftButton); });
    EXPECT_FALSE(frageRechnungsauswahl(firmenDB(), 2017).has_value());
    dialogs.next([](QDialog& d) { d.close(); });
    EXPECT_FALSE(frageRechnungsauswahl(firmenDB(), 2017).has_value());
}

} // namespace
} // namespace zv::kasse
