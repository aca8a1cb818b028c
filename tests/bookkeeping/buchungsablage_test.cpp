// The booking store: the one writer of a year file's bookings.
#include "kassenbuch_fixture.h"

#include "app/state/global_state.h"
#include "bookkeeping/store/buchungsablage.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/core/db_error.h"
#include "platform/runtime/numbered_error.h"
#include "support/column_order.h"

#include <QPushButton>
#include <QTest>
#include <functional>

namespace zv::kasse
{
namespace
{

// A booking the store accepts, so that a test can break one rule at a time. The defaults agree
// with each other: 119 at 19 percent contains 119 * 19 / 119 = 19 tax. Other amounts keep the tax
// of 19, and the tests below still expect them to be stored.
Buchung beispiel(const char* betrag = "119")
{
    Buchung b;
    b.Belegdatum = QStringLiteral("05.03.2017");
    b.Afa_Konto = 8400;
    b.Buchungstext = QStringLiteral("Verkauf");
    b.Steuersatz = 2;
    b.Betrag = format::Decimal::fromText(QString::fromLatin1(betrag));
    b.Mwst = format::Decimal(19);
    b.Kasse_Bank = 5;
    b.Ein_Aus = QStringLiteral("E");
    // Has to be Belegdatum written as year, month and day: 05.03.2017 gives 20170305. Sort_Datum2
    // may differ from it, as the following day does here.
    b.Sort_Datum1 = 20170305;
    b.Sort_Datum2 = 20170306;
    return b;
}

class BuchungsablageTest : public KassenbuchTest
{
  protected:
    void SetUp() override
    {
        // The base has to run first, because the path read from G() on the next line is that of
        // the test's firm.
        KassenbuchTest::SetUp();
        jahr = Kassenbuchjahr(G().DB_Pfad);
        jahr.oeffne(2017);
    }
    // Reads the table with plain SQL instead of through the store, so a wrong write cannot be
    // hidden by an equally wrong read. Sorting by Ident_Nr makes the result independent of the
    // order of storage. Only the six selected columns are compared; a change to Mwst or the sort
    // dates would not show.
    QStringList zeilen()
    {
        QStringList ergebnis;
        for (const db::Row& zeile : jahr.datenbank().query(QStringLiteral(
                 "SELECT Ident_Nr, Belegdatum, Afa_Konto, Betrag, Kasse_Bank, Ein_Aus FROM EinAus_Tabelle "
                 "ORDER BY Ident_Nr"))) {
            QStringList werte;
            for (const QVariant& wert : zeile.values)
                werte << wert.toString();
            ergebnis << werte.join(QLatin1Char('|'));
        }
        return ergebnis;
    }
    Kassenbuchjahr jahr{QString()}; // opened on the test's firm in SetUp
};

TEST_F(BuchungsablageTest, InsertsChangesAndDeletesWithOneNumberingRule)
{
    Buchungsablage ablage(jahr.datenbank());
    EXPECT_EQ(ablage.naechsteIdentNr(), 1);
    EXPECT_EQ(ablage.fuegeEin(beispiel()), 1);
    // Opens a gap in the numbering: the next number is the highest one plus one, 42, not the count
    // plus one, 2.
    jahr.datenbank().execute(QStringLiteral("UPDATE EinAus_Tabelle SET Ident_Nr = 41"));
    EXPECT_EQ(ablage.fuegeEin(beispiel("10")), 42);
    ablage.aendere(41, beispiel("238"));
    EXPECT_EQ(zeilen(), (QStringList{"41|05.03.2017|8400|238|5|E", "42|05.03.2017|8400|10|5|E"}));
    EXPECT_TRUE(ablage.loesche(41));
    // A number that is no longer there is reported by the return value, not by an exception.
    EXPECT_FALSE(ablage.loesche(41));
    EXPECT_EQ(zeilen(), QStringList{"42|05.03.2017|8400|10|5|E"});
    ablage.loescheAlle();
    EXPECT_EQ(zeilen(), QStringList());
    EXPECT_EQ(ablage.naechsteIdentNr(), 1);
}

TEST_F(BuchungsablageTest, ABookingThatBreaksTheRulesIsNotStored)
{
    Buchungsablage ablage(jahr.datenbank());
    ablage.fuegeEin(beispiel());
    // Each entry breaks one rule: a place past 0 to 6, no direction, a sort date that differs from
    // the document date, a day that does not exist, and a date without its leading zeros.
    const std::function<void(Buchung&)> brueche[] = {
        [](Buchung& b) { b.Kasse_Bank = 7; },
        [](Buchung& b) { b.Ein_Aus.clear(); },
        [](Buchung& b) { b.Sort_Datum1 = 20170306; },
        [](Buchung& b) { b.Belegdatum = QStringLiteral("31.02.2017"); },
        [](Buchung& b) { b.Belegdatum = QStringLiteral("5.3.2017"); }, // the day, but not as written
    };
    for (const auto& bruch : brueche) {
        // Built afresh for each breach so that breaches do not add up. The amount 1 would show in
        // the final comparison if either call had written anything.
        Buchung b = beispiel("1");
        bruch(b);
        EXPECT_THROW(ablage.fuegeEin(b), NumberedError);
        EXPECT_THROW(ablage.aendere(1, b), NumberedError);
    }
    EXPECT_EQ(zeilen(), QStringList{"1|05.03.2017|8400|119|5|E"});
}

TEST_F(BuchungsablageTest, ARefusedInsertInsideATransactionLeavesTheOthersAndTheBalancesAlone)
{
    db::Database& datei = jahr.datenbank();
    // Lets the refusal come from the database after the store's own checks have passed, hence
    // DbError and not NumberedError. ABORT undoes the failing statement alone and leaves the
    // surrounding transaction open.
    datei.execute(QStringLiteral("CREATE TRIGGER abgelehnt BEFORE INSERT ON EinAus_Tabelle WHEN "
                                 "NEW.Betrag = 10 BEGIN SELECT RAISE(ABORT, 'Platte voll'); END"));
    Buchungsablage ablage(datei);
    {
        db::Transaction transaktion(datei);
        EXPECT_EQ(ablage.fuegeEin(beispiel("119")), 1);
        EXPECT_THROW(ablage.fuegeEin(beispiel("10")), db::DbError);
        // The refused booking has used up no number, so this one gets 2.
        EXPECT_EQ(ablage.fuegeEin(beispiel("238")), 2);
        transaktion.commit();
    }
    EXPECT_EQ(zeilen(), (QStringList{"1|05.03.2017|8400|119|5|E", "2|05.03.2017|8400|238|5|E"}));
    // The kept balances count the stored bookings alone.
    EXPECT_EQ(datei.scalar(QStringLiteral("SELECT sum(anzahl) FROM zvx_kassenbewegung")).toInt(), 2);
    // Without a transaction of the caller the refused booking is not stored either.
    EXPECT_THROW(ablage.fuegeEin(beispiel("10")), db::DbError);
    EXPECT_EQ(ablage.fuegeEin(beispiel("1")), 3);
    EXPECT_EQ(zeilen().size(), 3);
}

TEST_F(BuchungsablageTest, TheCashBookShowsAndSavesAYearFileWhoseColumnsStandInAnotherOrder)
{
    Buchungsablage(jahr.datenbank()).fuegeEin(beispiel());
    // From here on, code that read or wrote columns by position would mix up the fields.
    test::kehreSpaltenUm(jahr.datenbank(), QStringLiteral("EinAus_Tabelle"));
    jahr.KonDBClose();
    oeffne();
    EXPECT_EQ(text(maskenfeld::Datum)->text(), "05.03.2017");
    EXPECT_EQ(text(maskenfeld::Betrag)->text(), "119,00");
    EXPECT_EQ(text(maskenfeld::Text)->text(), "Verkauf");
    EXPECT_EQ(liste(maskenfeld::Ort)->currentIndex(), 5);
    fenster->AddDaten();
    bucheNeu(QStringLiteral("6.3"), QStringLiteral("4400"), QStringLiteral("1.190,00"), 2);
    // The typed "6.3" has no year and is completed to 2017; 1190 contains 1190 * 19 / 119 = 190
    // tax.
    EXPECT_EQ(buchungen(), (QStringList{"1|05.03.2017|<null>|8400|2|119|19|5|E",
                                        "2|06.03.2017|<null>|4400|2|1190|190|2|A"}));
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(" / ").toStdString();
}

} // namespace
} // namespace zv::kasse
