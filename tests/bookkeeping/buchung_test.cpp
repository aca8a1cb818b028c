/*
 * Takes filled-in booking and transfer forms through their checks and into a year's database, then
 * reads the raw rows back. A plain booking goes in two steps: pruefeBuchung gives either a refusal
 * or a typed booking, and the write functions take the typed booking. Umbuchung checks and writes
 * in a single call. The fixtures supply a valid form, a fixed day and a small rate table, and the
 * tests alter the form to reach the rule in question. Numbering, year switches and balances are
 * then judged by the rows left behind.
 */
#include "app/state/global_state.h"
#include "bookkeeping/store/belegnummer.h"
#include "bookkeeping/store/buchung.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "bookkeeping/store/kontostand.h"
#include "bookkeeping/store/umbuchung.h"
#include "platform/db/database/money_total.h"
#include "platform/format/conversion_error.h"
#include "platform/format/format_mask.h"
#include "support/firm_fixture.h"

namespace zv::kasse
{
namespace
{

using format::Decimal;

// Handed to the checks in place of the real date, so that the stored day of entry, 20170630, can
// be written out in the expected rows.
const QDate Heute(2017, 6, 30);

class BuchungTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        // The base set-up runs before G().DB_Pfad is read for the year book.
        test::FirmTest::SetUp();
        jahr = Kassenbuchjahr(G().DB_Pfad);
        jahr.oeffne(2017);
        // Rows 0, 1 and 3 are filled on purpose with a gap: row 2 keeps an empty rate, which a
        // later test selects. The last value, 0, means that the tax is contained in the amount.
        saetze[0] = {QStringLiteral("steuerfrei"), QStringLiteral("frei"), QStringLiteral("0,00"), 0};
        saetze[1] = {QStringLiteral("nur Steuer"), QStringLiteral("nur"), QStringLiteral("100,00"), 0};
        saetze[3] = {QStringLiteral("voll"), QStringLiteral("voll"), QStringLiteral("19,00"), 0};
    }

    // A form that passes every check, so a test need only change what it is about. At row 3 its
    // 119,00 contains 19,00 of tax.
    Buchungsformular formular() const
    {
        Buchungsformular f;
        f.belegdatum = liesDatum(QStringLiteral("1.2.2017"), 2017);
        f.belegnummer = QStringLiteral("17");
        f.kontonummer = 4400;
        f.buchungstext = QStringLiteral("Büromaterial");
        f.steuerzeile = 3;
        f.betrag = liesBetrag(QStringLiteral("119,00"));
        f.kategorie = 2;
        f.kasseBank = 5;
        f.einAus = QStringLiteral("A");
        return f;
    }

    // The stored bookings, each as its 16 fields joined by "|".
    QStringList buchungen()
    {
        QStringList zeilen;
        // Sorting by number fixes the order of the rows, so whole lists can be compared.
        for (const db::Row& row :
             jahr.datenbank().query(QStringLiteral("SELECT * FROM EinAus_Tabelle ORDER BY Ident_Nr"))) {
            QStringList werte;
            // NULL is spelled out because an empty text would look the same once joined, and the
            // tests care which of the two was stored.
            for (const QVariant& wert : row.values)
                werte << (wert.isNull() ? QStringLiteral("<null>") : wert.toString());
            zeilen << werte.join(QLatin1Char('|'));
        }
        return zeilen;
    }

    // Runs the same two steps as a save, check then write, and returns the number given to the
    // booking. On a refusal, value() throws, so nothing is written.
    std::int32_t speichere(const Buchungsformular& f)
    {
        const Buchungspruefung pruefung = pruefeBuchung(f, 2017, saetze, Heute);
        EXPECT_FALSE(pruefung.ablehnung.has_value());
        return schreibeNeueBuchung(jahr.datenbank(), pruefung.buchung.value());
    }

    Kassenbuchjahr jahr{QString()}; // opened on the test's firm in SetUp
    // Indexed by the form's steuerzeile.
    std::array<Steuersatz_Eintrag, 10> saetze;
};

TEST_F(BuchungTest, ChecksStopTheSaveInTheirOrder)
{
    struct Fall {
        std::function<void(Buchungsformular&)> aendere;
        const char* meldung;
        // What the date box should hold after the refusal. Checks that stop before the date is
        // judged leave the typed "1.2.2017", an impossible date gives an empty text, and a date of
        // the wrong year comes back completed, as "01.02.2016".
        const char* datumDanach;
        int box;
    };
    using namespace maskenfeld;
    // Each entry spoils one thing in the valid form. The kind is demanded here with artWaehlbar
    // set, and place 7 is refused just like no place at all, since places run from 0 to 6.
    const Fall faelle[] = {
        {[](Buchungsformular& f) { f.betrag = liesBetrag(QString()); }, "Zuerst Datum und Betrag eingeben",
         "1.2.2017", Betrag},
        {[](Buchungsformular& f) { f.belegdatum = liesDatum(QString(), 2017); },
         "Zuerst Datum und Betrag eingeben", "", Datum},
        {[](Buchungsformular& f) { f.kontonummer.reset(); }, "Zuerst ein Afa-Konto/Sachkonto auswählen",
         "1.2.2017", Konto},
        {[](Buchungsformular& f) { f.artWaehlbar = true, f.einAus.clear(); },
         "Buchung zuerst als Einnahme oder Ausgabe markieren", "1.2.2017", EinAus},
        {[](Buchungsformular& f) { f.kasseBank.reset(); }, "Zuerst eine Kasse/Bank auswählen", "1.2.2017",
         Ort},
        {[](Buchungsformular& f) { f.kasseBank = 7; }, "Zuerst eine Kasse/Bank auswählen", "1.2.2017", Ort},
        {[](Buchungsformular& f) { f.belegdatum = liesDatum(QStringLiteral("31.2"), 2017); },
         "Ungültiges Datum", "", Datum},
        {[](Buchungsformular& f) { f.belegdatum = liesDatum(QStringLiteral("1.2.2016"), 2017); },
         "Falsche Jahrzahl", "01.02.2016", Datum},
    };
    for (const Fall& fall : faelle) {
        // A fresh form for each case keeps one change from leaking into the next.
        Buchungsformular f = formular();
        fall.aendere(f);
        const Buchungspruefung pruefung = pruefeBuchung(f, 2017, saetze, Heute);
        // Has to be an ASSERT, because the lines below dereference the refusal.
        ASSERT_TRUE(pruefung.ablehnung.has_value()) << fall.meldung;
        EXPECT_EQ(pruefung.ablehnung->text, QString::fromUtf8(fall.meldung));
        EXPECT_EQ(pruefung.ablehnung->field, fall.box) << fall.meldung;
        EXPECT_EQ(pruefung.belegdatum, QString::fromUtf8(fall.datumDanach)) << fall.meldung;
        EXPECT_FALSE(pruefung.buchung.has_value());
    }
    // Something typed that is no number gets a message quoting the entry, unlike the empty box in
    // the table above, which gets the general request for date and amount.
    Buchungsformular keinBetrag = formular();
    keinBetrag.betrag = liesBetrag(QStringLiteral("zwölf"));
    const Buchungspruefung ohneBetrag = pruefeBuchung(keinBetrag, 2017, saetze, Heute);
    ASSERT_TRUE(ohneBetrag.ablehnung.has_value());
    EXPECT_EQ(ohneBetrag.ablehnung->text,
              QStringLiteral(
                  "„zwölf“ ist kein Betrag: ein Betrag wird als Zahl eingegeben, zum Beispiel 1.190,00."));
    EXPECT_EQ(ohneBetrag.ablehnung->field, maskenfeld::Betrag);
    EXPECT_FALSE(ohneBetrag.buchung.has_value());
    // A third decimal is not rounded away into a booking: the save names it.
    keinBetrag.betrag = liesBetrag(QStringLiteral("1,500"));
    EXPECT_EQ(
        pruefeBuchung(keinBetrag, 2017, saetze, Heute).ablehnung->text,
        QStringLiteral("„1,500“ hat drei Nachkommastellen: bitte den Betrag ohne Tausenderpunkt eingeben, "
                       "etwa 1500 oder 1,50."));
    // The date checks come first: a date that is no date refuses before the amount is needed.
    keinBetrag.belegdatum = liesDatum(QStringLiteral("31.2"), 2017);
    EXPECT_EQ(pruefeBuchung(keinBetrag, 2017, saetze, Heute).ablehnung->text,
              QStringLiteral("Ungültiges Datum"));
    Buchungsformular keinSatz = formular();
    keinSatz.steuerzeile = 2; // a row without a rate
    // A chosen row with an empty rate text leaves nothing to work the tax from, and this surfaces
    // as an exception instead of a refusal tied to a box.
    EXPECT_THROW(pruefeBuchung(keinSatz, 2017, saetze, Heute), format::ConversionError);
}

TEST_F(BuchungTest, TheChecksTakeTheTypedEntriesAndReadNoText)
{
    // Texts that read as nothing: only the date and the amount read at the window's edge count.
    Buchungsformular f = formular();
    // The three parts are the text as typed, the completed text and the day. They disagree on
    // purpose: the typed part reads as no date, yet the booking must take its values from the
    // other two.
    f.belegdatum = {QStringLiteral("kein Datum"), QStringLiteral("07.04.2017"), QDate(2017, 4, 7)};
    // Built by hand, as liesBetrag accepts no third decimal. The stored amount is rounded from
    // 12,345 to 12,35, while the tax is 12,345 × 19 / 119 = 1,971, stored as 1,97.
    f.betrag = {false, Decimal::fromText(QStringLiteral("12,345")), 0, {}};
    const Buchungspruefung pruefung = pruefeBuchung(f, 2017, saetze, Heute);
    ASSERT_TRUE(pruefung.buchung.has_value());
    EXPECT_EQ(pruefung.belegdatum, QStringLiteral("07.04.2017"));
    EXPECT_EQ(pruefung.buchung->Belegdatum, QStringLiteral("07.04.2017"));
    // The sort key is the date as one number, year × 10000 + month × 100 + day, so comparing
    // numbers compares dates.
    EXPECT_EQ(pruefung.buchung->Sort_Datum1, 20170407);
    EXPECT_EQ(pruefung.buchung->Betrag, Decimal::fromText(QStringLiteral("12,35")));
    EXPECT_EQ(pruefung.buchung->Mwst, Decimal::fromText(QStringLiteral("1,97"))); // of 12,345 at 19 %
    // A check that stops before the date hands back the date box's text as it stood.
    f.kontonummer.reset();
    EXPECT_EQ(pruefeBuchung(f, 2017, saetze, Heute).belegdatum, QStringLiteral("kein Datum"));
}

TEST_F(BuchungTest, StoresTheBookingWithItsRateRowAndNumbersFromTheHighest)
{
    EXPECT_EQ(speichere(formular()), 1);
    Buchungsformular zweite = formular();
    zweite.belegdatum = liesDatum(QStringLiteral("5,3"), 2017);
    zweite.betrag = liesBetrag(QStringLiteral("9.999.999,99"));
    // Without a rate row the booking stores NULL for the row but 0 for the tax. The unset category
    // and the cleared document number become NULL as well.
    zweite.steuerzeile.reset();
    zweite.kategorie.reset();
    zweite.belegnummer.clear();
    zweite.einAus = QStringLiteral("E");
    zweite.empfVendr = QStringLiteral("Müller; Söhne");
    EXPECT_EQ(speichere(zweite), 2);
    EXPECT_EQ(buchungen(),
              (QStringList{
                  "01.02.2017|17|4400|Büromaterial|3|119|19|2|5|<null>|<null>|<null>|A|20170201|20170630|1",
                  "05.03.2017|<null>|4400|Büromaterial|<null>|9999999.99|0|<null>|5|Müller; Söhne|<null>|"
                  "<null>|E|20170305|20170630|2"}));

    Buchungsformular gross = formular();
    gross.betrag = liesBetrag(QStringLiteral("9999999,99"));
    // Opens a gap in the numbers: the next booking must get 41, one above the highest, and not 3
    // as a count of rows would suggest.
    jahr.datenbank().execute(QStringLiteral("UPDATE EinAus_Tabelle SET Ident_Nr = 40 WHERE Ident_Nr = 2"));
    EXPECT_EQ(speichere(gross), 41);
    // 9999999,99 × 19 / 119 is 1596638,654, so the largest amount still has to come out right to
    // the cent.
    EXPECT_EQ(db::centAmount(jahr.datenbank().scalar(
                  QStringLiteral("SELECT Mwst FROM EinAus_Tabelle WHERE Ident_Nr = 41"))),
              Decimal::fromText(QStringLiteral("1596638,65")));
    EXPECT_EQ(db::centAmount(jahr.datenbank().scalar(
                  QStringLiteral("SELECT Betrag FROM EinAus_Tabelle WHERE Ident_Nr = 41"))),
              Decimal::fromText(QStringLiteral("9999999,99")));
}

TEST_F(BuchungTest, AnEditedBookingKeepsItsNumberAndTakesTheDayOfTheEdit)
{
    speichere(formular());
    Buchungsformular geaendert = formular();
    geaendert.betrag = liesBetrag(QStringLiteral("100"));
    geaendert.belegnummer = QStringLiteral("17a");
    // Checked as of 1 July, a day after the first save, so the day of entry in the row moves from
    // 20170630 to 20170701 while the number stays 1. The tax is worked out anew: 100 × 19 / 119
    // gives 15,97.
    const Buchungspruefung pruefung = pruefeBuchung(geaendert, 2017, saetze, QDate(2017, 7, 1));
    schreibeGeaenderteBuchung(jahr.datenbank(), 1, *pruefung.buchung);
    EXPECT_EQ(
        buchungen(),
        QStringList{
            "01.02.2017|17a|4400|Büromaterial|3|100|15.97|2|5|<null>|<null>|<null>|A|20170201|20170701|1"});
    // Only booking 1 exists, so changing number 2 must raise an error and not pass as an update of
    // no rows. Without the ADD_FAILURE a call that does not throw would go unnoticed.
    try {
        schreibeGeaenderteBuchung(jahr.datenbank(), 2, *pruefung.buchung);
        ADD_FAILURE() << "a booking that does not exist was changed";
    } catch (const db::DbError& fehler) {
        EXPECT_EQ(fehler.number(), 3021);
    }
}

TEST_F(BuchungTest, AYearSwitchThenASaveWritesIntoTheNewYearOnly)
{
    speichere(formular());
    // From here datenbank() leads to the 2018 bookings, which are numbered from 1 again.
    jahr.wechsle(+1);
    Buchungsformular f = formular();
    f.belegdatum = liesDatum(QStringLiteral("3.1.2018"), 2018);
    // The year is taken from the open book: checked against 2017, the date in January 2018 would
    // be refused for its year.
    const Buchungspruefung pruefung = pruefeBuchung(f, jahr.jahr(), saetze, Heute);
    ASSERT_FALSE(pruefung.ablehnung.has_value());
    EXPECT_EQ(schreibeNeueBuchung(jahr.datenbank(), *pruefung.buchung), 1);
    EXPECT_EQ(jahr.anzahlBuchungen(), 1);
    // Back in 2017 there must still be the one booking with its old date, which shows that the
    // second save went elsewhere.
    jahr.wechsle(-1);
    EXPECT_EQ(jahr.anzahlBuchungen(), 1);
    EXPECT_EQ(jahr.datenbank().scalar(QStringLiteral("SELECT Sort_Datum1 FROM EinAus_Tabelle")).toInt(),
              20170201);
}

TEST_F(BuchungTest, BalancesPerPlaceAreIncomeLessExpenses)
{
    // With no bookings there is no result at all, which differs from a list of seven zeros.
    EXPECT_FALSE(Berechne_Kontostand(jahr.datenbank()).has_value());
    Buchungsformular f = formular();
    f.steuerzeile.reset();
    const auto buche = [&](int platz, const char* einAus, const char* betrag) {
        f.kasseBank = platz;
        f.einAus = QLatin1String(einAus);
        f.betrag = liesBetrag(QString::fromUtf8(betrag));
        speichere(f);
    };
    // Place 0 has one expense and so goes negative. Place 5 gets 0,10 + 0,20 - 0,05 = 0,25, and
    // place 6 adds up to 19.999.999,98, beyond what a single amount may be.
    buche(0, "A", "1234,5");
    buche(5, "E", "0,10");
    buche(5, "E", "0,20");
    buche(5, "A", "0,05");
    buche(6, "E", "9999999,99");
    buche(6, "E", "9999999,99");
    const auto salden = Berechne_Kontostand(jahr.datenbank());
    ASSERT_TRUE(salden.has_value());
    QStringList texte;
    for (const Decimal& saldo : *salden)
        texte << format::Format(saldo, QStringLiteral("#,##0.00"));
    EXPECT_EQ(texte, (QStringList{"-1.234,50", "0,00", "0,00", "0,00", "0,00", "0,25", "19.999.999,98"}));

    // Place 7 has no slot among the seven balances. A stored row like this must raise an error, as
    // leaving it out would give balances that look complete.
    jahr.datenbank().execute(QStringLiteral("UPDATE EinAus_Tabelle SET Kasse_Bank = 7 WHERE Ident_Nr = 1"));
    EXPECT_THROW(Berechne_Kontostand(jahr.datenbank()), format::ConversionError);
}

// Reuses the open year book and the row listing for transfers between two places.
class UmbuchungTest : public BuchungTest
{
  protected:
    // A valid transfer from place 5 to place 0. The amount is negative to show that its sign is
    // stored as entered.
    static Umbuchungsformular umbuchung()
    {
        return {liesDatum(QStringLiteral("5.3"), 2017), QString(), 1360, QStringLiteral("Geldtransit"),
                liesBetrag(QStringLiteral("-250,5")),   5,         0};
    }
};

TEST_F(UmbuchungTest, WritesAnExpenseAndAnIncomeNumberedOneAfterTheOther)
{
    // A bare row numbered 57 makes the transfer continue at 58 and 59. The comparison below skips
    // it with mid(1).
    jahr.datenbank().execute(QStringLiteral("INSERT INTO EinAus_Tabelle (Ident_Nr) VALUES (57)"));
    const Umbuchungsergebnis ergebnis = Umbuchung(jahr.datenbank(), umbuchung(), 2017, Heute);
    EXPECT_FALSE(ergebnis.ablehnung.has_value());
    EXPECT_EQ(ergebnis.belegdatum, QStringLiteral("05.03.2017"));
    EXPECT_EQ(ergebnis.ausgabeNr, 58);
    EXPECT_EQ(ergebnis.einnahmeNr, 59);
    // The two rows differ only in place, kind and number: the expense is at 5, where the money
    // leaves, and the income at 0. Unlike a booking without a rate, a transfer stores rate row 0
    // and a NULL tax.
    EXPECT_EQ(
        buchungen().mid(1),
        (QStringList{"05.03.2017|<null>|1360|Geldtransit|0|-250.5|<null>|<null>|5|<null>|<null>|<null>|A|"
                     "20170305|20170630|58",
                     "05.03.2017|<null>|1360|Geldtransit|0|-250.5|<null>|<null>|0|<null>|<null>|<null>|E|"
                     "20170305|20170630|59"}));
}

TEST_F(UmbuchungTest, ChecksStopTheTransferWithNothingWritten)
{
    struct Fall {
        std::function<void(Umbuchungsformular&)> aendere;
        const char* meldung;
        int box;
    };
    namespace u = umbuchungsfeld;
    // Setting nach to 5 makes it equal to von, which is refused even though both places exist.
    const Fall faelle[] = {
        {[](Umbuchungsformular& f) { f.betrag = liesBetrag(QString()); }, "Zuerst Datum und Betrag eingeben",
         u::Betrag},
        {[](Umbuchungsformular& f) { f.belegdatum = liesDatum(QString(), 2017); },
         "Zuerst Datum und Betrag eingeben", u::Datum},
        {[](Umbuchungsformular& f) { f.kontonummer.reset(); }, "Zuerst ein Umbuchungs-Konto auswählen",
         u::Konto},
        {[](Umbuchungsformular& f) { f.nach.reset(); }, "Zuerst eine Kasse/Bank auswählen", u::Nach},
        {[](Umbuchungsformular& f) { f.von = 7; }, "Zuerst eine Kasse/Bank auswählen", u::Von},
        {[](Umbuchungsformular& f) { f.nach = 5; }, "Zuerst zwei verschiedene Kassen/Banken auswählen",
         u::Nach},
        {[](Umbuchungsformular& f) { f.belegdatum = liesDatum(QStringLiteral("31.2"), 2017); },
         "Ungültiges Datum", u::Datum},
        {[](Umbuchungsformular& f) { f.belegdatum = liesDatum(QStringLiteral("5.3.2016"), 2017); },
         "Falsche Jahrzahl", u::Datum},
    };
    for (const Fall& fall : faelle) {
        Umbuchungsformular f = umbuchung();
        fall.aendere(f);
        const std::optional<record::Refusal> ablehnung =
            Umbuchung(jahr.datenbank(), f, 2017, Heute).ablehnung;
        ASSERT_TRUE(ablehnung.has_value()) << fall.meldung;
        EXPECT_EQ(ablehnung->text, QString::fromUtf8(fall.meldung));
        EXPECT_EQ(ablehnung->field, fall.box) << fall.meldung;
    }
    // Checked once after the loop, this covers all cases together: a row written by one of them
    // would still be there.
    EXPECT_EQ(buchungen(), QStringList{});
}

TEST_F(UmbuchungTest, ASecondRowThatFailsLeavesNeitherRow)
{
    // The trigger lets the expense through and fails the income that follows it. In SQLite, ABORT
    // undoes just the failing statement, so the table ends up empty only if both inserts are
    // rolled back as one unit.
    jahr.datenbank().execute(
        QStringLiteral("CREATE TRIGGER voll BEFORE INSERT ON EinAus_Tabelle WHEN NEW.Ein_Aus = 'E' "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_THROW(Umbuchung(jahr.datenbank(), umbuchung(), 2017, Heute), db::DbError);
    EXPECT_EQ(buchungen(), QStringList{});
}

} // namespace
} // namespace zv::kasse
