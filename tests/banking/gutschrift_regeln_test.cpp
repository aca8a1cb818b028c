// The rules of the transfer form without a window: typing, the checks on leaving a field, the
// filling of a master form and the form files.
#include "banking/transfers/gutschrift_datei.h"
#include "banking/transfers/gutschrift_pruefung.h"
#include "banking/transfers/master_fuellung.h"
#include "support/bank_data.h"
#include "support/firm_fixture.h"

#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "platform/runtime/numbered_error.h"

#include <QDate>
#include <QFile>

namespace zv::gutschrift
{
namespace
{

class GutschriftRegeln : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        fuelleFesteListen(G());
    }
    QByteArray inhalt(const QString& pfad)
    {
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        return datei.readAll();
    }
};

struct Tastenfall {
    int feld;
    QString zeichen;
    int laenge;
    std::optional<QString> ergebnis;
};

TEST_F(GutschriftRegeln, TypingTurnsBracketsAndQuotesAndRefusesWhatAFieldCannotTake)
{
    const Tastenfall faelle[] = {
        {Empfaenger, "<", 0, "("},
        {Empfaenger, ">", 3, ")"},
        {Datum, "\"", 0, "'"},
        {Verwzweck1, "a", 49, "a"},
        {Verwzweck1, "a", 50, std::nullopt},
        {Waehrung, "R", 2, "R"},
        {Waehrung, "R", 3, std::nullopt},
        {IBAN2, "d", 0, "D"},
        {BIC, "x", 10, "X"},
        {BIC, "x", 11, std::nullopt},
        {Bank1, "x", 0, "x"},
        // The amount's keys are its amount box's: a digit passes here while the box has room.
        {Betrag, "7", 0, "7"},
        {Betrag, "7", 11, "7"},
        {Betrag, "7", 12, std::nullopt},
    };
    for (const Tastenfall& fall : faelle)
        EXPECT_EQ(getippt(fall.feld, fall.zeichen, fall.laenge), fall.ergebnis)
            << fall.feld << " " << fall.zeichen.toStdString();
    // A text box full but for a selected character takes the key that replaces it; a full combo
    // field other than the amount does not.
    EXPECT_EQ(getippt(IBAN1, "1", 34, 1), QString("1"));
    EXPECT_EQ(getippt(Waehrung, "E", 3, 1), std::nullopt);
    // The amount full but for a selection takes the digit typed over it.
    EXPECT_EQ(getippt(Betrag, "1", 12, 12), QString("1"));
}

TEST_F(GutschriftRegeln, TheAmountIsFormattedOrEmptiedOnLeaving)
{
    const std::pair<QString, QString> faelle[] = {
        {"12,5", "12,50"},
        {"123,456", ""}, // a third decimal is not rounded away
        {"-5", ""},
        {"1234,5", "1.234,50"},
        {"9999999,99", "9.999.999,99"},
        {"  7 ", "7,00"},
        {"", ""},
        {"1,2,3", ""},
        {"abc", ""},
    };
    for (const auto& [eingabe, erwartet] : faelle) {
        const Betragspruefung betrag = pruefeBetrag(eingabe);
        EXPECT_EQ(betrag.text, erwartet) << eingabe.toStdString();
        EXPECT_FALSE(betrag.zuGross);
    }
    EXPECT_TRUE(pruefeBetrag("10000000").zuGross);
    EXPECT_EQ(pruefeBetrag("10000000").text, "");
}

TEST_F(GutschriftRegeln, TheDateReadsCommasAndPointsAsSeparators)
{
    EXPECT_EQ(pruefeDatum("1,2,2024"), "01.02.2024");
    EXPECT_EQ(pruefeDatum("3.4.24"), "03.04.2024");
    EXPECT_EQ(pruefeDatum("31.2.2024"), "");
    EXPECT_EQ(pruefeDatum("morgen"), "");
    EXPECT_EQ(pruefeDatum(""), "");
}

TEST_F(GutschriftRegeln, IbansAreCheckedInTheirWrittenAndElectronicForm)
{
    EXPECT_EQ(pruefeIban("DE89370400440532013000"), Pruefzeichen::Richtig);
    EXPECT_EQ(pruefeIban(" DE89 3704 0044 0532 0130 00 "), Pruefzeichen::Richtig);
    EXPECT_EQ(pruefeIban("DE89370400440532013001"), Pruefzeichen::Falsch);
    EXPECT_EQ(pruefeIban("GB82WEST12345698765432"), Pruefzeichen::Richtig);
    EXPECT_EQ(pruefeIban(""), Pruefzeichen::Falsch);
}

TEST_F(GutschriftRegeln, BicsAndBankCodesAreLookedUpInTheBankData)
{
    test::BankData banken;
    const BicPruefung code = pruefeBic("37040044");
    EXPECT_EQ(code.zeichen, Pruefzeichen::Richtig);
    EXPECT_EQ(code.neuerText, QString("COBADEFFXXX"));
    EXPECT_EQ(code.bankname, "Commerzbank Koeln");

    const BicPruefung bic = pruefeBic("INGDDEFFXXX");
    EXPECT_EQ(bic.zeichen, Pruefzeichen::Richtig);
    EXPECT_EQ(bic.neuerText, std::nullopt);
    EXPECT_EQ(bic.bankname, "ING-DiBa Frankfurt");

    EXPECT_EQ(pruefeBic("DEUTDEFFXXX").zeichen, Pruefzeichen::Falsch); // a BIC no bank here carries
    EXPECT_EQ(pruefeBic("XYZ").zeichen, Pruefzeichen::Falsch);         // no BIC at all
    EXPECT_EQ(pruefeBic("12345678").zeichen, Pruefzeichen::Leer);      // a code nobody knows
    EXPECT_EQ(pruefeBic("  ").zeichen, Pruefzeichen::Leer);
}

TEST_F(GutschriftRegeln, WithoutBankDataABicGetsNoVerdict)
{
    EXPECT_EQ(pruefeBic("COBADEFFXXX").zeichen, Pruefzeichen::Leer);
    EXPECT_EQ(pruefeBic("37040044").zeichen, Pruefzeichen::Leer);
}

QVariant kundenfeld(int position)
{
    switch (position) {
    case 0:
        return "K-100";
    case 1:
        return "Ahrens";
    case 33:
        return "DE89370400440532013000";
    default:
        return {}; // Vorname and the rest are Null
    }
}

TEST_F(GutschriftRegeln, PlaceholdersAreFilledAndEveryOtherTextStays)
{
    const auto& p = G().Platzhalter_Namen;
    const std::pair<QString, QString> faelle[] = {
        {p[1] + " " + p[2], "Ahrens "},
        {p[2] + "x", "x"},
        {"Kd. " + p[0] + "/" + p[1], "Kd. K-100/Ahrens"},
        {p[7], "DE89370400440532013000"},
        {"ohne Platzhalter", "ohne Platzhalter"},
        // not placeholders: other blanks, other case, no closing bracket, a stray "<"
        {"< Kunden-Nr. >", "< Kunden-Nr. >"},
        {"< kunden-nr.  >", "< kunden-nr.  >"},
        {"a < b", "a < b"},
        {"<" + p[0], "<K-100"},
        {"<", "<"},
        {"x<y>" + p[1], "x<y>Ahrens"},
    };
    for (const auto& [zeile, erwartet] : faelle)
        EXPECT_EQ(fuelleZeile(zeile, kundenfeld), erwartet) << zeile.toStdString();
}

TEST_F(GutschriftRegeln, AFormFileKeepsTheOldFormByteForByte)
{
    Formularfelder felder;
    felder[Bank1] = "Sparkasse Köln";
    felder[Datum] = "17.12.2026";
    felder[Empfaenger] = "Müller GmbH";
    felder[Betrag] = "1.234,50";
    const QString pfad = folder.file("form.gut");
    schreibeFormular(pfad, felder);

    QByteArray erwartet =
        "240\r\n\"Sparkasse K\xf6ln\"\r\n\"\"\r\n\"17.12.2026\"\r\n\"M\xfcller GmbH\"\r\n\"\"\r\n"
        "\"\"\r\n\"\"\r\n\"\"\r\n\"1.234,50\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n";
    EXPECT_EQ(inhalt(pfad), erwartet);
}

TEST_F(GutschriftRegeln, AFormFileSurvivesEveryCharacter)
{
    Formularfelder felder;
    felder[Bank1] = "Bank \"Nord\", Köln";
    felder[BIC] = "\"";
    felder[Empfaenger] = "Zeile 1\r\nZeile 2";
    felder[IBAN2] = "  Blanks  ";
    felder[Bank2] = "Łódź € ✓";
    felder[Verwzweck1] = "<IBAN                            >";
    felder[Verwzweck2] = ",,,";
    felder[IBAN1] = QString(40, QLatin1Char('9')); // a text box is written whole
    const QString pfad = folder.file("feindlich.gut");
    schreibeFormular(pfad, felder);

    Formularfelder gelesen;
    leseFormular(pfad, gelesen);
    EXPECT_EQ(gelesen, felder);
}

TEST_F(GutschriftRegeln, ComboFieldsLongerThanTheirLimitAreCutWhenWritten)
{
    Formularfelder felder;
    felder[Waehrung] = "EURO";
    felder[Bank1] = QString(35, QLatin1Char('B'));
    const QString pfad = folder.file("lang.gut");
    schreibeFormular(pfad, felder);
    Formularfelder gelesen;
    leseFormular(pfad, gelesen);
    EXPECT_EQ(gelesen[Waehrung], "EUR");
    EXPECT_EQ(gelesen[Bank1], QString(30, QLatin1Char('B')));
}

TEST_F(GutschriftRegeln, AShortFileFailsAndKeepsWhatWasRead)
{
    const QString pfad = folder.write("kurz.gut", "240\r\n\"Bank\"\r\n\"BIC\"\r\n");
    Formularfelder felder;
    felder[Betrag] = "5,00";
    EXPECT_THROW(leseFormular(pfad, felder), NumberedError);
    EXPECT_EQ(felder[Bank1], "Bank");
    EXPECT_EQ(felder[BIC], "BIC");
    EXPECT_THROW(leseFormular(folder.file("fehlt.gut"), felder), NumberedError);
}

TEST_F(GutschriftRegeln, TheMasterPathIsKeptInTheProgramFolder)
{
    EXPECT_EQ(liesMasterpfad(), std::nullopt);
    schreibeMasterpfad("/home/anna/Vorlagen/Master \"A\".gut");
    EXPECT_EQ(liesMasterpfad(), QString("/home/anna/Vorlagen/Master \"A\".gut"));
    schreibeMasterpfad("/tmp/master.gut");
    EXPECT_EQ(inhalt(folder.file("MASTER1.PRF")), QByteArray("\"/tmp/master.gut\"\r\n"));
}

TEST_F(GutschriftRegeln, ASavedNameGetsTheFormExtension)
{
    EXPECT_EQ(mitGutEndung("/home/anna/brief.txt"), "/home/anna/brief.gut");
    EXPECT_EQ(mitGutEndung("/home/anna/brief"), "/home/anna/brief.gut");
    EXPECT_EQ(mitGutEndung("/home/a.b/form.x.gut"), "/home/a.b/form.x.gut");
}

} // namespace
} // namespace zv::gutschrift
