/*
 * Pins down the rules a booking rests on, without a database: how tax is split from an amount, and
 * how typed dates and amounts become typed values. Most tests are tables of inputs and expected
 * results run through one loop, with the input printed on failure. The readers liesDatum and
 * liesBetrag do not throw on bad input but return a value that records it. The error comes later,
 * when a check looks at the date or the amount is asked for.
 */
#include "bookkeeping/store/buchungs_regeln.h"
#include "platform/format/conversion_error.h"
#include "platform/format/format_mask.h"

#include <gtest/gtest.h>

namespace zv::kasse
{
namespace
{

using format::Decimal;

// Fixes the form to two decimals with grouped thousands, so that the tables can state amounts as
// text.
QString geld(const Decimal& betrag)
{
    return format::Format(betrag, QStringLiteral("#,##0.00"));
}

TEST(CheckMwst, SplitsTheGrossAmountToTheCent)
{
    struct Fall {
        const char* brutto;
        const char* prozent;
        // With 0 the tax is contained in the gross amount: 119,00 × 19 / 119 = 19,00. With 1 it is
        // the plain percentage of that amount: 119,00 × 19 / 100 = 22,61.
        int inHundert;
        const char* netto;
        const char* steuer;
    };
    // A rate of 100 stands apart, as the whole amount is then tax, where the contained-tax formula
    // would give 50,00. Negative amounts keep their sign in both parts, and for 0,01 the tax
    // rounds to nothing.
    const Fall faelle[] = {
        {"119,00", "19,00", 0, "100,00", "19,00"}, {"100,00", "19,00", 0, "84,03", "15,97"},
        {"100,00", "7,00", 0, "93,46", "6,54"},    {"10,00", "7,00", 0, "9,35", "0,65"},
        {"119,00", "19,00", 1, "96,39", "22,61"},  {"100,00", "19,00", 1, "81,00", "19,00"},
        {"100,00", "100,00", 0, "0,00", "100,00"}, {"9999999,99", "19,00", 0, "8.403.361,34", "1.596.638,65"},
        {"-50,00", "19,00", 0, "-42,02", "-7,98"}, {"0,01", "19,00", 0, "0,01", "0,00"},
        {"107,00", "0,00", 0, "107,00", "0,00"},   {"110,00", "10", 0, "100,00", "10,00"},
    };
    for (const Fall& fall : faelle) {
        const Decimal brutto = Decimal::fromText(QString::fromUtf8(fall.brutto));
        Steuersatz_Eintrag zeile;
        zeile.Steuersatz = QString::fromUtf8(fall.prozent);
        zeile.In_Hundert = fall.inHundert;
        const Decimal steuer = CheckMwst(brutto, zeile);
        EXPECT_EQ(geld(steuer), QString::fromUtf8(fall.steuer)) << fall.brutto << " at " << fall.prozent;
        // Net is what remains after the rounded tax, so the two parts add up to the gross amount
        // again without a stray cent.
        EXPECT_EQ(geld(brutto - steuer), QString::fromUtf8(fall.netto))
            << fall.brutto << " at " << fall.prozent;
    }
}

TEST(CheckMwst, UsesTheRowChosenAndRefusesWhatIsNoRateOrNoAmount)
{
    std::array<Steuersatz_Eintrag, 10> saetze;
    // Row 0 carries a rate of 16,00 here, yet the expected tax is 0,00: choosing this row means no
    // tax, whatever its rate says.
    saetze[0] = {QStringLiteral("steuerfrei"), QStringLiteral("frei"), QStringLiteral("16,00"), 0};
    saetze[1] = {QStringLiteral("nur Steuer"), QStringLiteral("nur"), QStringLiteral("100,00"), 0};
    saetze[3] = {QStringLiteral("ermäßigt"), QStringLiteral("erm"), QStringLiteral("7,00"), 0};
    const Betragsangabe hundert = liesBetrag(QStringLiteral("100,00"));
    EXPECT_EQ(geld(steueranteil(hundert, std::nullopt, saetze)), QStringLiteral("0,00"));
    EXPECT_EQ(geld(steueranteil(hundert, 0, saetze)), QStringLiteral("0,00"));
    EXPECT_EQ(geld(steueranteil(hundert, 1, saetze)), QStringLiteral("100,00"));
    EXPECT_EQ(geld(steueranteil(hundert, 3, saetze)), QStringLiteral("6,54"));
    // Row 2 exists but has an empty rate, and row 10 lies just past the end of the table. Both
    // must throw, so that neither passes as a tax of zero.
    EXPECT_THROW(steueranteil(hundert, 2, saetze), format::ConversionError);
    EXPECT_THROW(steueranteil(hundert, 10, saetze), format::ConversionError);
    // The amount is needed only where there is a rate.
    const Betragsangabe keineZahl = liesBetrag(QStringLiteral("hundert"));
    EXPECT_EQ(geld(steueranteil(keineZahl, std::nullopt, saetze)), QStringLiteral("0,00"));
    EXPECT_THROW(steueranteil(keineZahl, 3, saetze), format::ConversionError);
}

TEST(Belegdatum, IsCompletedByTheBusinessYear)
{
    struct Fall {
        const char* eingabe;
        int jahr;
        const char* erwartet;
    };
    // Point and comma both separate, a trailing one is allowed, and the business year fills in
    // only a missing year: "5.3.24" becomes 2024 even in 2017. The day must exist in the resulting
    // year, so "29.2" works for 2016 but not 2017, and 2100 is no leap year while 2000 is.
    const Fall faelle[] = {
        {"5.3", 2017, "05.03.2017"},  {"5,3", 2017, "05.03.2017"},       {"5.3.", 2017, "05.03.2017"},
        {"5,3,", 2025, "05.03.2025"}, {"5.3.24", 2017, "05.03.2024"},    {"1.2.2016", 2017, "01.02.2016"},
        {"31.2", 2017, ""},           {"29.2", 2016, "29.02.2016"},      {"29.2", 2017, ""},
        {"29.2.2100", 2017, ""},      {"29.2.2000", 2017, "29.02.2000"}, {"abc", 2017, ""},
        {"1.2.3.4", 2017, ""},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(vervollstaendigeDatum(QString::fromUtf8(fall.eingabe), fall.jahr),
                  QString::fromUtf8(fall.erwartet))
            << fall.eingabe << " in " << fall.jahr;
}

TEST(Belegdatum, OfAnotherYearOrNoDateStopsTheSave)
{
    struct Fall {
        const char* eingabe;
        const char* text;
        const char* meldung;
    };
    // Reading and checking differ over the year: "1.2.2016" is completed as a good date and only
    // pruefeBelegdatum objects to it, whereas "31.02.2017" already has no text after reading.
    const Fall faelle[] = {
        {"1,2,2017", "01.02.2017", ""},
        {"1.2.2017", "01.02.2017", ""},
        {"1.2.2016", "01.02.2016", "Falsche Jahrzahl"},
        {"31.02.2017", "", "Ungültiges Datum"},
        {"31.12", "31.12.2017", ""},
    };
    for (const Fall& fall : faelle) {
        const Datumseingabe datum = liesDatum(QString::fromUtf8(fall.eingabe), 2017);
        const std::optional<record::Refusal> ablehnung = pruefeBelegdatum(datum, 2017);
        EXPECT_EQ(datum.text, QString::fromUtf8(fall.text)) << fall.eingabe;
        // No refusal is turned into an empty text, so the cases with an empty meldung are those
        // that must be accepted.
        EXPECT_EQ(ablehnung ? ablehnung->text : QString(), QString::fromUtf8(fall.meldung)) << fall.eingabe;
        if (ablehnung) {
            EXPECT_EQ(ablehnung->field, 0) << fall.eingabe; // the date box
        }
    }
}

// What a booking window hands on from its date and amount boxes, each read once: the completed
// date with its day or none, the amount exact or the error a save raises without one.
TEST(Eingabe, TheDateAndTheAmountAreReadOnceIntoTypedValues)
{
    struct Fall {
        const char* getippt;
        const char* datumText; // "" no date
        QDate datum;
        const char* betrag; // nullptr: no amount
        int fehler;         // the error a save raises for the amount then
    };
    // The same text goes through both readers, which may disagree: "5.3" is a date but no amount,
    // and "1.190,00" the reverse. Too large a number is reported as overflow and not as a
    // mismatch, even with nineteen digits.
    const Fall faelle[] = {
        // In an amount box a point separates thousands only before a group of three digits.
        {"5.3", "05.03.2017", {2017, 3, 5}, nullptr, format::err::TypeMismatch},
        {"5,3", "05.03.2017", {2017, 3, 5}, "5,3", 0},
        {"31.2", "", {}, nullptr, format::err::TypeMismatch},
        {"1.190,00", "", {}, "1190", 0},
        {"12.50", "", {}, nullptr, format::err::TypeMismatch},
        {"20.04.2026", "20.04.2026", {2026, 4, 20}, nullptr, format::err::TypeMismatch},
        {"abc", "", {}, nullptr, format::err::TypeMismatch},
        {"10.000.000", "", {}, nullptr, format::err::Overflow}, // "Zahl zu groß"
        {"1,500", "", {}, nullptr, format::err::TypeMismatch},  // three decimals are never rounded away
        {"-9.999.999,99", "", {}, "-9999999,99", 0},
        {" ", "", {}, nullptr, format::err::TypeMismatch},
        {"9999999999999999999", "", {}, nullptr, format::err::Overflow},
        {"", "", {}, nullptr, format::err::TypeMismatch},
    };
    for (const Fall& fall : faelle) {
        const QString getippt = QString::fromUtf8(fall.getippt);
        const Datumseingabe datum = liesDatum(getippt, 2017);
        EXPECT_EQ(datum.getippt, getippt);
        // Only a box with no characters counts as empty; a single blank does not, though it gives
        // neither date nor amount.
        EXPECT_EQ(datum.leer(), getippt.isEmpty()) << fall.getippt;
        EXPECT_EQ(datum.text, QString::fromUtf8(fall.datumText)) << fall.getippt;
        // A missing day is compared as a null QDate, which is what {} in the table stands for.
        EXPECT_EQ(datum.datum.value_or(QDate()), fall.datum) << fall.getippt;

        const Betragsangabe betrag = liesBetrag(getippt);
        EXPECT_EQ(betrag.leer, getippt.isEmpty()) << fall.getippt;
        if (fall.betrag) {
            ASSERT_TRUE(betrag.wert.has_value()) << fall.getippt;
            EXPECT_EQ(betrag.betrag().toText(), QString::fromUtf8(fall.betrag)) << fall.getippt;
            continue;
        }
        // Reading itself has not thrown. The error is kept in the value and raised when betrag()
        // is called below.
        EXPECT_FALSE(betrag.wert.has_value()) << fall.getippt;
        try {
            betrag.betrag();
            ADD_FAILURE() << fall.getippt << " gave an amount";
        } catch (const format::ConversionError& fehler) {
            EXPECT_EQ(fehler.number(), fall.fehler) << fall.getippt;
        }
    }
}

TEST(Betrag, IsWrittenWithTwoDecimalsUpToTenMillion)
{
    struct Fall {
        const char* eingabe;
        const char* text;
        bool zuGross;
    };
    // The limit applies to the size regardless of sign: 9999999,99 passes both ways, while
    // 10000000 and -20000000 are too large. A third decimal empties the text without setting
    // zuGross, so callers can tell the two apart.
    const Fall faelle[] = {
        {"1234,5", "1.234,50", false},
        {"-50", "-50,00", false},
        {" 12 ", "12,00", false},
        {"9999999,99", "9.999.999,99", false},
        {"10000000", "", true},
        {"12345678,9", "", true},
        {"-20000000", "", true},
        {"abc", "", false},
        {"", "", false},
        {"1.234,567", "", false},
        {"0,005", "", false},
        {"-9999999,99", "-9.999.999,99", false},
    };
    for (const Fall& fall : faelle) {
        const Betragseingabe betrag = normalisiereBetrag(QString::fromUtf8(fall.eingabe));
        EXPECT_EQ(betrag.text, QString::fromUtf8(fall.text)) << fall.eingabe;
        EXPECT_EQ(betrag.zuGross, fall.zuGross) << fall.eingabe;
        // What the box then holds, as it would be read from it.
        const Betragsangabe gelesen = liesBetrag(betrag.text);
        EXPECT_EQ(betrag.angabe.leer, gelesen.leer) << fall.eingabe;
        EXPECT_EQ(betrag.angabe.wert, gelesen.wert) << fall.eingabe;
    }
}

} // namespace
} // namespace zv::kasse
