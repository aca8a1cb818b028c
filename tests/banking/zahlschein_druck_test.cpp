// The print of the transfer form on the shipped card project, read back from PDF: the window's, a
// customer's and the cash book's for the booking shown.
#include "banking/banking_registration.h"
#include "banking/transfers/Gutschrift.h"
#include "banking/transfers/buchungs_fuellung.h"
#include "banking/transfers/gutschrift_datei.h"
#include "banking/transfers/master_ueberweisung.h"
#include "banking/transfers/zahlschein_druck.h"
#include "bookkeeping/cashbook/KontoInp.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "support/dialog_answers.h"
#include "support/firm_fixture.h"

#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/date_text.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>
#include <memory>

namespace zv::gutschrift
{
namespace
{

// Gives each test its own copy of the card project in the firm's folder and reads the printed PDF
// back as text, one string per page. The tests fill a form, answer the print options in advance,
// start the print and compare the pages, the message boxes and the form fields kept in the global
// state.
class ZahlscheinDruck : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        fuelleFesteListen(G());
        // QFile::copy does not overwrite and returns false if the target exists or the source is
        // missing. Without the project each later print would fail for a reason that has nothing
        // to do with its test, hence the fatal check.
        ASSERT_TRUE(QFile::copy(QDir(ZV_LAYOUT_DIR).filePath(Kartenprojekt), kartenprojektPfad()));
    }
    // The text of each page of the PDF the print wrote beside the card project.
    QStringList seiten()
    {
        QPdfDocument pdf;
        // A function that returns a value cannot use the ASSERT macros, so a failed load is
        // recorded and the function goes on. Callers check the number of pages before they index
        // the list.
        EXPECT_EQ(pdf.load(folder.file("Zahlschein.pdf")), QPdfDocument::Error::None);
        QStringList texte;
        for (int i = 0; i < pdf.pageCount(); ++i)
            texte << pdf.getAllText(i).text();
        return texte;
    }
    // The blanks around the recipient and the point in the amount are there on purpose: the tests
    // check where they are removed and where they survive.
    static Formularfelder formular()
    {
        Formularfelder felder;
        felder[Bank1] = "Sparkasse KölnBonn";
        felder[BIC] = "COLSDE33XXX";
        felder[Datum] = "17.12.2026";
        felder[Empfaenger] = " Stadtwerke Nord ";
        felder[IBAN2] = "DE89370400440532013000";
        felder[BIC2] = "COBADEFFXXX";
        felder[Bank2] = "Commerzbank";
        felder[Waehrung] = "EUR";
        felder[Betrag] = "1.234,50";
        felder[Verwzweck1] = "Rechnungs-Nr. R-1";
        felder[Verwzweck2] = "Kunden-Nr. K-7";
        felder[Vendrakgeber] = "Anna Ahrens";
        felder[IBAN1] = "DE02120300000000202051";
        return felder;
    }
};

TEST_F(ZahlscheinDruck, TheVariablesCarryTheFieldsAsEachPrintWantsThem)
{
    const QList<Formularvariable> fenster = formularvariablen(formular(), Herkunft::Fenster);
    QStringList namen, werte;
    for (const Formularvariable& v : fenster) {
        namen << v.name;
        werte << v.wert;
    }
    // The form has thirteen fields but twelve variables: the recipient's bank, Bank2, has none.
    // The checks below address the values by their position in this list.
    EXPECT_EQ(namen,
              QStringList({"Kreditinstitut_Name", "Kreditinstitut_BIC", "Empfänger_Name", "Empfänger_BIC",
                           "Empfänger_IBAN", "Empfänger_Betrag", "Verwendungszweck1", "Verwendungszweck2",
                           "Kontoinhaber_Name", "Kontoinhaber_IBAN", "Bank_Datum", "Währung"}));
    EXPECT_EQ(werte[2], "Stadtwerke Nord");
    // A form from the window loses the thousands point, 1.234,50 becoming 1234,50, and keeps the
    // date typed into it.
    EXPECT_EQ(werte[5], "1234,50");
    EXPECT_EQ(werte[10], "17.12.2026");
    EXPECT_EQ(werte[11], "EUR");

    const QList<Formularvariable> kunde = formularvariablen(formular(), Herkunft::Kunde);
    // For a customer the same form keeps the amount as written, and its own date gives way to the
    // current day.
    EXPECT_EQ(kunde[5].wert, "1.234,50");
    EXPECT_EQ(kunde[10].wert, format::dateText(QDate::currentDate()));
}

TEST_F(ZahlscheinDruck, TheWindowPrintsOneFormPerCopy)
{
    Gutschrift fenster;
    fenster.setzeFelder(formular());
    // The answer has to be set before the click, because the print asks for its options while the
    // click is being handled. Three copies give three pages.
    test::answerPrintOptions("PDF", 3);
    fenster.PrintButton->click();

    EXPECT_TRUE(meldungen().isEmpty());
    const QStringList texte = seiten();
    ASSERT_EQ(texte.size(), 3);
    for (const QString& text : texte) {
        // The expected texts are UTF-8 literals with umlauts, so they are converted with fromUtf8
        // before the search.
        for (const char* erwartet : {"Sparkasse KölnBonn", "COLSDE33XXX", "Stadtwerke Nord",
                                     "DE89370400440532013000", "COBADEFFXXX", "1234,50", "Rechnungs-Nr. R-1",
                                     "Kunden-Nr. K-7", "Anna Ahrens", "DE02120300000000202051", "17.12.2026"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet)))
                << erwartet << " in " << text.toStdString();
        EXPECT_FALSE(text.contains("Commerzbank")); // the recipient's bank is not printed
    }
}

TEST_F(ZahlscheinDruck, AMissingCardProjectIsReportedAndPrintsNothing)
{
    // Takes away the copy made in SetUp, so the print has no project to load. It must end in one
    // message and leave no PDF behind.
    QFile::remove(kartenprojektPfad());
    Gutschrift fenster;
    fenster.PrintButton->click();
    EXPECT_EQ(meldungen(), QStringList{"Fehler beim Formular drucken"});
    EXPECT_FALSE(QFile::exists(folder.file("Zahlschein.pdf")));
}

TEST_F(ZahlscheinDruck, ACustomersFormPrintsOnceWithTheAmountAsWritten)
{
    Formularfelder gefuellt = formular();
    // Four copies are chosen, yet the customer's form comes out as one page, unlike the print from
    // the window.
    test::answerPrintOptions("PDF", 4);
    QWidget hauptfenster;
    druckeKundenformular(&hauptfenster, gefuellt);
    const QStringList texte = seiten();
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte[0].contains("1.234,50"));
    EXPECT_TRUE(texte[0].contains(format::dateText(QDate::currentDate())));
}

TEST_F(ZahlscheinDruck, TheCustomersPrintNeedsAMasterAndACustomer)
{
    QWidget hauptfenster;
    // No master has been chosen yet, and that is reported before the missing customer is looked
    // at.
    druckeMasterFuerHauptfensterkunden(&hauptfenster);
    EXPECT_EQ(meldungen(), QStringList{"Zuerst ein Master-Überweisung-Formular auswählen"});

    schreibeFormular(folder.file("master.gut"), formular());
    schreibeMasterpfad(folder.file("master.gut"));
    // Now the master is found and the customer is what is missing. The path and the fields are
    // already in the global state by then, with the recipient's blanks still in place, although
    // nothing is printed.
    druckeMasterFuerHauptfensterkunden(&hauptfenster);
    EXPECT_EQ(meldungen().last(), "Zuerst einen Datensatz auswählen");
    EXPECT_EQ(G().Gutschrift_Pfad, folder.file("master.gut"));
    EXPECT_EQ(G().Master_Gutschrift[Empfaenger], " Stadtwerke Nord ");

    // The path names a file that is not there. There is still no customer either, but reading the
    // master comes first, so the file error is what the user sees.
    schreibeMasterpfad(folder.file("fehlt.gut"));
    druckeMasterFuerHauptfensterkunden(&hauptfenster);
    EXPECT_TRUE(meldungen().last().startsWith("The following Error occurred:"));
    EXPECT_TRUE(meldungen().last().endsWith("Number: 53"));
}

TEST_F(ZahlscheinDruck, TheMasterFormIsFilledForTheCurrentCustomer)
{
    // The placeholders are taken from the list in the global state and not typed out, so the test
    // follows any change of their names. Here p[0] stands for the customer number, p[1] and p[2]
    // for the two name parts, p[7] for the IBAN and p[8] for the BIC.
    const auto& p = G().Platzhalter_Namen;
    Formularfelder master = formular();
    master[Empfaenger] = p[1] + " " + p[2];
    master[IBAN2] = p[7];
    master[BIC2] = p[8];
    // The word in angle brackets is no placeholder and must come through the filling unchanged.
    master[Verwzweck2] = "Kd. " + p[0] + " <Gruss>";
    schreibeFormular(folder.file("master.gut"), master);
    schreibeMasterpfad(folder.file("master.gut"));
    execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, IBAN, BIC) "
            "VALUES ('K-9', 'Ahrens', NULL, 'DE02120300000000202051', 'BYLADEM1001')");
    std::unique_ptr<db::Recordset> kunden = firmenDB().openDynaset("Kunden_Tabelle");

    test::answerPrintOptions("PDF", 2);
    QWidget hauptfenster;
    druckeMasterFuerKunden(&hauptfenster, kunden.get());

    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("|").toStdString();
    // Vorname is NULL and is filled in as empty text, so the blank between the two placeholders
    // remains: "Ahrens" plus a blank plus nothing. The kept field still has that blank.
    EXPECT_EQ(G().Gutschrift_Felder[Empfaenger], "Ahrens ");
    EXPECT_EQ(G().Gutschrift_Felder[Verwzweck2], "Kd. K-9 <Gruss>");
    const QStringList texte = seiten();
    // Two copies were chosen, but a master filled for a customer prints once.
    ASSERT_EQ(texte.size(), 1);
    for (const char* erwartet :
         {"Ahrens", "DE02120300000000202051", "BYLADEM1001", "Kd. K-9 <Gruss>", "1.234,50"})
        EXPECT_TRUE(texte[0].contains(QString::fromUtf8(erwartet))) << erwartet;
}

const Bankverbindung Volksbank{"Volksbank Nord", "GENODEF1NRD", "DE44250900000001234567"};

// The cash book's "Überweisung drucken": the master form filled from the booking shown.
class BuchungsUeberweisung : public ZahlscheinDruck
{
  protected:
    void SetUp() override
    {
        ZahlscheinDruck::SetUp();
        G().Homewaehrung = "EUR";
        // Empties the whole list first, so that the positions not set here hold no bank. Position
        // 0 is complete. Position 2 has a BIC and an IBAN but no name, to show that the name
        // decides whether a bank is used.
        G().Firmenbanken = {};
        G().Firmenbanken[0] = Volksbank;
        G().Firmenbanken[2] = {"", "BYLADEM1001", "DE02120300000000202051"}; // bank 3 without a name
        // The registry and the cash book's commands outlive a single test, so both are emptied
        // before the banking windows register. Registering first would lose the entries again.
        clearWindowRegistry();
        kasse::vergissKassenbefehle();
        registerBankingWindows();
    }
    void TearDown() override
    {
        // The window goes first, while the commands, the registry and the firm it was opened with
        // still exist. The base TearDown comes last.
        fenster.reset();
        kasse::vergissKassenbefehle();
        clearWindowRegistry();
        ZahlscheinDruck::TearDown();
    }

    // A master form with the firm's own bank, a payee's IBAN and a customer's placeholder for the BIC.
    static Formularfelder master()
    {
        // Nearly every field differs from what a booking supplies, such as DM against EUR and 9,99
        // against 1.234,50. A field that the filling forgot would therefore show up in the result.
        Formularfelder felder;
        felder[Bank1] = "Sparkasse Master";
        felder[BIC] = "MASTDEM1XXX";
        felder[Datum] = "01.01.2000";
        felder[Empfaenger] = "Empfänger laut Vorlage";
        felder[IBAN2] = "DE89370400440532013000";
        // A booking has no customer record to resolve this placeholder, so the BIC must be
        // replaced from the payee list or emptied.
        felder[BIC2] = G().Platzhalter_Namen[8];
        felder[Bank2] = "Commerzbank";
        felder[Waehrung] = "DM";
        felder[Betrag] = "9,99";
        felder[Verwzweck1] = "Zweck laut Vorlage";
        felder[Verwzweck2] = "Noch ein Zweck";
        felder[Vendrakgeber] = "Anna Ahrens";
        felder[IBAN1] = "DE75512108001245126199";
        return felder;
    }
    // Writes both parts the print needs: the form itself and the file that holds the path to it.
    // Tests that leave out one of the two check the messages for it.
    void schreibeMaster()
    {
        schreibeFormular(folder.file("master.gut"), master());
        schreibeMasterpfad(folder.file("master.gut"));
    }

    // Keeps the window in the fixture, so the helpers below can use it and TearDown can close it.
    // The year must be 2017, because zeigeBuchung dates its bookings in March 2017.
    kasse::KontoInp& oeffne()
    {
        fenster = std::make_unique<kasse::KontoInp>(nullptr, 2017);
        fenster->show();
        return *fenster;
    }
    // A booking written into the open year and shown.
    void zeigeBuchung(int identNr, int ort, const QVariant& zweck2, double betrag = 1234.5,
                      const char* einAus = "A")
    {
        // Goes into the database of the open year and not into the firm's, so oeffne() must have
        // run before. Rows stay until the test ends, which is why a test with several bookings
        // gives each its own identNr. An empty QVariant for zweck2 is stored as NULL.
        fenster->jahr().datenbank().execute(
            "INSERT INTO EinAus_Tabelle (Belegdatum, Buchungstext, Betrag, Kategorie, Kasse_Bank, "
            "Empf_Vendr, "
            "Verwzweck1, Verwzweck2, Ein_Aus, Sort_Datum1, Sort_Datum2, Ident_Nr) "
            "VALUES ('15.03.2017', 'Miete', ?, 3, ?, 'Hausverwaltung Kranz', 'Miete März', ?, ?, "
            "20170315, 20170315, ?)",
            {betrag, ort, zweck2, QString::fromLatin1(einAus), identNr});
        // The window does not know of a row written behind its back, so it is rebuilt and told
        // which booking to show. The check matters because the button works on the booking shown.
        fenster->baueNeuAuf(identNr);
        // A failed ASSERT leaves just this helper and not the calling test.
        ASSERT_EQ(fenster->gezeigteBuchung(), std::optional<std::int32_t>(identNr));
    }
    // An entry of the payee list ("Empfänger-Adressen").
    void empfaenger(const QString& name, const QString& iban, const QString& bic)
    {
        execute("INSERT INTO Stamm1_Tabelle (Empfaenger, IBAN, BIC, Bank) VALUES (?, ?, ?, 'ING')",
                {name, iban, bic});
    }
    // Looks at the file alone, so a PDF from an earlier print in the same test would count as
    // well.
    bool gedruckt() const { return QFile::exists(folder.file("Zahlschein.pdf")); }
    QString gedruckterText()
    {
        const QStringList texte = seiten();
        EXPECT_EQ(texte.size(), 1);
        // value(0) gives an empty string if there is no page, so a missing print ends in failed
        // checks and not in an index out of range.
        return texte.value(0);
    }

    // Null until oeffne() is called.
    std::unique_ptr<kasse::KontoInp> fenster;
};

TEST_F(BuchungsUeberweisung, TheFormTakesTheBookingsFieldsAndAtABankItsAccount)
{
    const Empfaengerkonto kranz{"DE12500105170648489890", "INGDDEFFXXX", "ING"};
    // Shared by the four cases below, which change just the place, kasseBank. The purpose line is
    // left empty to show that an empty value of the booking also replaces the master's text.
    const Ueberweisungsbuchung buchung{.belegdatum = "15.03.2017",
                                       .empfVendr = "Hausverwaltung Kranz",
                                       .betrag = format::Decimal::fromDouble(1234.5),
                                       .verwzweck1 = "Miete März",
                                       .verwzweck2 = "",
                                       .kasseBank = 0,
                                       .einAus = "A"};
    struct Fall {
        int ort;
        const char* bank;
        const char* bic;
        const char* iban;
    };
    const Fall faelle[] = {
        {0, "Volksbank Nord", "GENODEF1NRD", "DE44250900000001234567"},   // the firm's first bank
        {2, "Sparkasse Master", "MASTDEM1XXX", "DE75512108001245126199"}, // a bank without a name
        {5, "Sparkasse Master", "MASTDEM1XXX", "DE75512108001245126199"}, // "Kasse"
        {6, "Sparkasse Master", "MASTDEM1XXX", "DE75512108001245126199"}, // "Sonstiges"
    };
    // Places 0 and 2 are positions in Firmenbanken, while 5 and 6 are not banks of the firm. Name,
    // BIC and IBAN change together or not at all: place 2 keeps the master's three values although
    // its bank has a BIC and an IBAN of its own.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.ort);
        Ueberweisungsbuchung amOrt = buchung;
        amOrt.kasseBank = fall.ort;
        const Formularfelder felder =
            fuelleMasterFuerBuchung(master(), amOrt, kranz, G().Firmenbanken, "EUR");
        // The values stand in the order of the form's fields, from Bank1 to IBAN1. The payer's
        // name comes from the master in each case, even where the account is the firm's bank.
        const Formularfelder erwartet{fall.bank,
                                      fall.bic,
                                      "15.03.2017",
                                      "Hausverwaltung Kranz",
                                      "DE12500105170648489890", // the payee's, not the master's
                                      "INGDDEFFXXX",
                                      "ING",
                                      "EUR",
                                      "1.234,50",
                                      "Miete März",
                                      "", // the booking's empty purpose line
                                      "Anna Ahrens",
                                      fall.iban};
        EXPECT_EQ(felder, erwartet);
    }
}

TEST_F(BuchungsUeberweisung, TheVariablesOfABookingKeepItsDateAndTheAmountsPoints)
{
    // Starts from the master with DM as currency. Building the variables must pass the currency on
    // as it is, since EUR is set earlier, when the master is filled.
    Formularfelder felder = master();
    felder[Datum] = "15.03.2017";
    felder[Betrag] = "1.234,50";
    const QList<Formularvariable> variablen = formularvariablen(felder, Herkunft::Buchung);
    ASSERT_EQ(variablen.size(), 12);
    EXPECT_EQ(variablen[5].name, "Empfänger_Betrag");
    EXPECT_EQ(variablen[5].wert, "1.234,50");
    EXPECT_EQ(variablen[10].name, "Bank_Datum");
    EXPECT_EQ(variablen[10].wert, "15.03.2017");
    EXPECT_EQ(variablen[11].name, "Währung");
    EXPECT_EQ(variablen[11].wert, "DM");
}

// The button is there and asks for a booking before it reads any file: a master file naming a
// missing form would answer with the error box.
TEST_F(BuchungsUeberweisung, OnAnEmptyYearTheButtonAsksForABookingFirst)
{
    schreibeMasterpfad(folder.file("fehlt.gut"));
    oeffne();
    QAction* knopf = fenster->aktion("GutschriftKey");
    EXPECT_TRUE(knopf->isVisible());
    EXPECT_TRUE(knopf->isEnabled());
    fenster->Befehl("GutschriftKey");
    ASSERT_EQ(meldungen(), QStringList{"Zuerst einen Datensatz auswählen"});
    EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::Warning);
    EXPECT_FALSE(gedruckt());

    // Without the firm it runs not at all.
    G().DB_Offen = false;
    // The open firm is checked before the booking: the year is still empty here, yet the answer is
    // the one about the database. The flag is global and is set back at once, before anything else
    // relies on it.
    fenster->Befehl("GutschriftKey");
    G().DB_Offen = true;
    EXPECT_EQ(meldungen().last(), "Noch keine Datenbank geladen");
}

// Only an expense is paid by transfer, and a bank pays only an amount above 0: an income (a cash
// sale), a refund, a supplier's credit or a booking of 0 gives no form.
TEST_F(BuchungsUeberweisung, OnlyAnExpenseOfAnAmountAbove0CanBeTransferred)
{
    const char* const keineAusgabe = "Überweisung nicht möglich, die Buchung ist keine Ausgabe";
    const char* const nichtUeber0 = "Überweisung nicht möglich, Betrag muss größer als 0 sein";
    struct Fall {
        const char* wie;
        double betrag;
        const char* einAus;
        const char* grund; // nullptr: a form
    };
    // The amounts lie on both sides of the limit: 0 is refused and 0.01 passes. The refund of
    // -59.5 appears with both kinds. As "E" it is refused for its kind and not for its amount, so
    // the kind is checked first. An empty kind counts as no expense.
    const Fall faelle[] = {
        {"a refund", -59.5, "A", nichtUeber0},
        {"a supplier's credit", -23.8, "A", nichtUeber0},
        {"nothing", 0, "A", nichtUeber0},
        {"a cent", 0.01, "A", nullptr},
        {"the rent", 1234.5, "A", nullptr},
        {"a cash sale", 238, "E", keineAusgabe},
        {"a refund to a customer", -59.5, "E", keineAusgabe},
        {"a booking without its kind", 238, "", keineAusgabe},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        const Ueberweisungsbuchung buchung{.belegdatum = "15.03.2017",
                                           .empfVendr = "Hausverwaltung Kranz",
                                           .betrag = format::Decimal::fromDouble(fall.betrag),
                                           .verwzweck1 = "Miete März",
                                           .verwzweck2 = "",
                                           .kasseBank = 0,
                                           .einAus = fall.einAus};
        // An empty optional means that the booking can be transferred; otherwise it holds the text
        // for the user.
        EXPECT_EQ(keineUeberweisungWeil(buchung),
                  fall.grund ? std::optional<QString>(fall.grund) : std::nullopt);
    }
}

// A cash sale of the firm gives no transfer form with the firm as its payer: the button says why
// and prints nothing.
TEST_F(BuchungsUeberweisung, TheButtonOnAnIncomePrintsNothing)
{
    // With the master in place, the booking itself is the one thing that can stop the print.
    schreibeMaster();
    oeffne();
    // 238 is above 0, so the refusal can come from the kind "E" alone.
    zeigeBuchung(7, 5, QVariant(), 238, "E");
    fenster->Befehl("GutschriftKey");
    ASSERT_EQ(meldungen(), QStringList{"Überweisung nicht möglich, die Buchung ist keine Ausgabe"});
    EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::Warning);
    EXPECT_FALSE(gedruckt());
}

// The button on a booking that cannot be paid says why and prints nothing, though the master form
// is there.
TEST_F(BuchungsUeberweisung, TheButtonOnARefundOrABookingOf0PrintsNothing)
{
    schreibeMaster();
    oeffne();
    struct Fall {
        const char* wie;
        int identNr;
        double betrag;
    };
    // Each case has its own number because the bookings add up in the same open year.
    const Fall faelle[] = {{"a refund", 7, -59.5}, {"a supplier's credit", 8, -23.8}, {"nothing", 9, 0}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        boxes.clearShown();
        zeigeBuchung(fall.identNr, 0, QVariant(), fall.betrag);
        fenster->Befehl("GutschriftKey");
        // Must be fatal: front() in the next line needs at least one box.
        ASSERT_EQ(meldungen(), QStringList{"Überweisung nicht möglich, Betrag muss größer als 0 sein"});
        EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::Warning);
        EXPECT_FALSE(gedruckt());
    }
}

TEST_F(BuchungsUeberweisung, WithoutTheMasterFileOrItsFormNothingIsPrinted)
{
    oeffne();
    zeigeBuchung(4, 0, "Vertrag 12");
    // The booking is a valid expense, but no path to a master has been written. The message
    // therefore names no file, and it has no icon, unlike the warnings about the booking.
    fenster->Befehl("GutschriftKey");
    ASSERT_EQ(meldungen(), QStringList{"Master -Datei nicht gefunden"});
    EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::None);
    EXPECT_FALSE(gedruckt());

    // The master form named there is gone: the message names it.
    schreibeMaster();
    // The file with the path stays and now points to nothing, so the message can add the path it
    // looked for.
    ASSERT_TRUE(QFile::remove(folder.file("master.gut")));
    fenster->Befehl("GutschriftKey");
    ASSERT_EQ(meldungen().size(), 2);
    EXPECT_EQ(meldungen().last(),
              "Master -Datei nicht gefunden: „" + QDir::toNativeSeparators(folder.file("master.gut")) + "“");
    EXPECT_EQ(boxes.shown().last().icon, ui::MessageIcon::None);
    EXPECT_FALSE(gedruckt());
}

TEST_F(BuchungsUeberweisung, ABookingAtABankPrintsFromThatBanksAccount)
{
    schreibeMaster();
    // The payee has to match the one zeigeBuchung writes, or the IBAN and BIC would print empty.
    empfaenger("Hausverwaltung Kranz", "DE12500105170648489890", "INGDDEFFXXX");
    oeffne();
    zeigeBuchung(4, 0, "Vertrag 12");
    test::answerPrintOptions("PDF", 3);
    fenster->Befehl("GutschriftKey");

    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("|").toStdString();
    EXPECT_EQ(G().Gutschrift_Pfad, folder.file("master.gut"));
    const Formularfelder erwartet{"Volksbank Nord",
                                  "GENODEF1NRD",
                                  "15.03.2017",
                                  "Hausverwaltung Kranz",
                                  "DE12500105170648489890",
                                  "INGDDEFFXXX",
                                  "ING",
                                  "EUR",
                                  "1.234,50",
                                  "Miete März",
                                  "Vertrag 12",
                                  "Anna Ahrens",
                                  "DE44250900000001234567"};
    // Compares the whole form. The bank comes from place 0 of the firm's list, the payee's account
    // from the payee list, date, amount and purpose from the booking, and the payer's name from
    // the master.
    EXPECT_EQ(G().Gutschrift_Felder, erwartet);
    const QString text = gedruckterText(); // one form, whatever the copies chosen
    for (const char* teil : {"Volksbank Nord", "GENODEF1NRD", "Hausverwaltung Kranz",
                             "DE12500105170648489890", "INGDDEFFXXX", "EUR", "1.234,50", "Miete März",
                             "Vertrag 12", "Anna Ahrens", "DE44250900000001234567", "15.03.2017"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(teil))) << teil << " in " << text.toStdString();
    EXPECT_FALSE(text.contains("Sparkasse Master"));
}

TEST_F(BuchungsUeberweisung, ABookingAtTheTillPrintsTheMastersAccount)
{
    schreibeMaster();
    oeffne();
    // Place 5 is the till, which has no account of its own, and the second purpose line is NULL in
    // the table. It must become empty text in the form and not leave the master's line standing.
    zeigeBuchung(9, 5, QVariant());
    test::answerPrintOptions("PDF");
    fenster->Befehl("GutschriftKey");

    // The payee list is empty in this test, and that alone gives no message: the form is printed
    // without the payee's account.
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("|").toStdString();
    EXPECT_EQ(G().Gutschrift_Felder[Bank1], "Sparkasse Master");
    EXPECT_EQ(G().Gutschrift_Felder[BIC], "MASTDEM1XXX");
    EXPECT_EQ(G().Gutschrift_Felder[Vendrakgeber], "Anna Ahrens");
    EXPECT_EQ(G().Gutschrift_Felder[IBAN1], "DE75512108001245126199");
    EXPECT_EQ(G().Gutschrift_Felder[Verwzweck2], "");
    const QString text = gedruckterText();
    for (const char* teil : {"Sparkasse Master", "MASTDEM1XXX", "DE75512108001245126199", "1.234,50"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(teil))) << teil << " in " << text.toStdString();
    EXPECT_FALSE(text.contains("Volksbank Nord"));
}

// The payee's IBAN and BIC come from the payee list when exactly one entry carries the booking's
// payee; otherwise they print empty, for the user to fill in by hand, and never the master form's.
TEST_F(BuchungsUeberweisung, ThePayeesAccountComesFromThePayeeListOrStaysEmpty)
{
    struct Fall {
        const char* wie;
        std::vector<std::array<const char*, 3>> liste; // name, IBAN, BIC
        const char* iban;
        const char* bic;
    };
    // Blanks around a listed name do not matter, but a name that merely begins alike does not
    // match. Two entries with the same name leave it open which account is meant, so neither is
    // used.
    const Fall faelle[] = {
        {"in the list",
         {{"Holzhandel Meier", "DE89370400440532013000", "COBADEFFXXX"},
          {"Hausverwaltung Kranz", "DE12500105170648489890", "INGDDEFFXXX"}},
         "DE12500105170648489890",
         "INGDDEFFXXX"},
        {"in the list with blanks around",
         {{" Hausverwaltung Kranz  ", "DE02100100100006820101", "PBNKDEFFXXX"}},
         "DE02100100100006820101",
         "PBNKDEFFXXX"},
        {"not in the list", {{"Holzhandel Meier", "DE89370400440532013000", "COBADEFFXXX"}}, "", ""},
        {"twice in the list",
         {{"Hausverwaltung Kranz", "DE12500105170648489890", "INGDDEFFXXX"},
          {"Hausverwaltung Kranz", "DE02100100100006820101", "PBNKDEFFXXX"}},
         "",
         ""},
        {"another name of the same beginning",
         {{"Hausverwaltung Kranz GmbH", "DE12500105170648489890", "INGDDEFFXXX"}},
         "",
         ""},
    };
    schreibeMaster();
    oeffne();
    // One booking serves all cases, as just the payee list changes between them.
    zeigeBuchung(4, 5, "Vertrag 12");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wie);
        // Each case starts with an empty list; entries left from the case before could turn a
        // single match into a double one.
        execute("DELETE FROM Stamm1_Tabelle");
        for (const auto& [name, iban, bic] : fall.liste)
            empfaenger(name, iban, bic);
        // Removes the PDF of the case before, so that the text read below can come from this print
        // alone.
        QFile::remove(folder.file("Zahlschein.pdf"));
        test::answerPrintOptions("PDF");
        // Goes through the button's action, where the other tests call Befehl directly.
        fenster->aktion("GutschriftKey")->trigger();

        EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("|").toStdString();
        EXPECT_EQ(G().Gutschrift_Felder[IBAN2], fall.iban);
        EXPECT_EQ(G().Gutschrift_Felder[BIC2], fall.bic);
        EXPECT_EQ(G().Gutschrift_Felder[Waehrung], "EUR");
        const QString text = gedruckterText();
        EXPECT_TRUE(text.contains("Hausverwaltung Kranz")) << text.toStdString();
        EXPECT_TRUE(text.contains("EUR")) << text.toStdString();
        EXPECT_FALSE(text.contains("DE89370400440532013000")) << text.toStdString(); // the master's payee
        // Any text contains an empty string, so searching for an empty IBAN or BIC would prove
        // nothing. For those cases the two form fields checked above and the absence of the
        // master's IBAN are the proof.
        if (*fall.iban) {
            EXPECT_TRUE(text.contains(fall.iban)) << text.toStdString();
            EXPECT_TRUE(text.contains(fall.bic)) << text.toStdString();
        }
    }
}

} // namespace
} // namespace zv::gutschrift
