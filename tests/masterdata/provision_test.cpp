/*
 * Follows the commission report from stored data to the printed page. Employees, documents and
 * their positions are inserted as text, provision::berechne turns them into rows and two totals,
 * and VSProvision1 lays these out as a document that is written to PDF and read back. VerkAusw,
 * tested last, is the dialog that leaves the chosen employee and period in the global state.
 * Documents belong to an employee through the GUID, not through the employee number.
 */
#include "app/state/global_state.h"
#include "masterdata/employees/VSProvision1.h"
#include "masterdata/employees/VerkAusw.h"
#include "masterdata/employees/provision_daten.h"
#include "platform/canvas/pdf_export.h"
#include "platform/canvas/surface.h"
#include "platform/format/shown_numbers.h"
#include "support/firm_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>

namespace zv::test::provision_tests
{
namespace
{

class ProvisionTest : public FirmTest
{
  protected:
    // The percentage, its basis (auf) and the due event (faellig) are stored as given, so an empty
    // string stands for a setting not made.
    void mitarbeiter(const QString& guid, const QString& name, const QString& prozent, const QString& auf,
                     const QString& faellig)
    {
        execute(
            "INSERT INTO Mitarbeiter_Tabelle (Mitarbeiternummer, Name, Vorname, Strasse, Land, Plz, Ort, "
            "Provision, Provision_auf, Faellig_bei, GUID_IdentNr) VALUES (?, ?, 'Anna', 'Hauptstr. 1', 'D', "
            "'34117', 'Kassel', ?, ?, ?, ?)",
            {QStringLiteral("M-") + name, name, prozent, auf, faellig, guid});
    }
    // An empty guid is stored as NULL, which gives a document without a representative. Those with
    // art 2 are counted in these tests.
    void beleg(const QString& nummer, const QString& guid, int art, int bezahlt, const QString& datum)
    {
        execute("INSERT INTO Rechnung_Tabelle (Rechnungsnummer, GUID_IdentNr, VendrakArt, Bezahlt, "
                "Rechnungsdatum, "
                "Kundennummer) VALUES (?, ?, ?, ?, ?, 'K1')",
                {nummer, guid.isEmpty() ? QVariant() : QVariant(guid), art, bezahlt, datum});
    }
    // Amounts are texts in the German form. Empty article numbers and amounts become NULL, so a
    // position can lack either; the quantity is 1 throughout.
    void position(const QString& beleg, const QString& artikel, const QString& bezeichnung,
                  const QString& netto, const QString& brutto = {})
    {
        execute("INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Bestellnummer, Bezeichnung, Menge, "
                "Gesamtpreis_Netto, Gesamtpreis_Brutto) VALUES (?, ?, ?, '1', ?, ?)",
                {beleg, artikel.isEmpty() ? QVariant() : QVariant(artikel), bezeichnung,
                 netto.isEmpty() ? QVariant() : QVariant(netto),
                 brutto.isEmpty() ? QVariant() : QVariant(brutto)});
    }
    void artikel(const QString& nummer, const QString& provision)
    {
        execute("INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Provision) VALUES (?, 'A', ?)",
                {nummer, provision.isEmpty() ? QVariant() : QVariant(provision)});
    }
    // Cell 3 of a row is the description. The order of the report is kept, so comparisons with
    // this list check the sorting too.
    QStringList bezeichnungen(const provision::Bericht& bericht)
    {
        QStringList texte;
        for (const provision::Zeile& zeile : bericht.zeilen) {
            texte << zeile.zellen.value(3);
        }
        return texte;
    }
};

TEST_F(ProvisionTest, EachCommissionIsRoundedAsPrintedAndTheTotalIsTheirSum)
{
    mitarbeiter("{G1}", "Adler", "10", "Nettobetrag", "Rechnung");
    beleg("R1", "{G1}", 2, 0, "2024-02-01 00:00:00");
    for (const char* name : {"Schraube", "Mutter", "Scheibe"}) {
        position("R1", {}, QString::fromUtf8(name), "3,33");
    }
    // The selection is GUID, first day and last day; an empty day leaves that end open. Ten
    // percent of 3,33 is 0,333, rounded to 0,33, and three of these make 0,99. Rounding only the
    // total would give 10 percent of 9,99 = 0,999, so 1,00.
    const provision::Bericht bericht = provision::berechne(firmenDB(), {"{G1}", {}, {}}, "Netto", "#,##0.00");
    ASSERT_EQ(bericht.zeilen.size(), 3u);
    // Mutter comes first although Schraube was inserted first: rows are sorted by description.
    EXPECT_EQ(bericht.zeilen.front().zellen,
              (QStringList{"01.02.2024", "R1", "K1", "Mutter", "1", "3,33", "0,33"}));
    EXPECT_EQ(bericht.betrag, format::Decimal::fromText(u"9,99"));
    EXPECT_EQ(bericht.provision, format::Decimal::fromText(u"0,99"));
}

TEST_F(ProvisionTest, OnlyThisEmployeesOrdersInThePeriodAndPaidOnesWhenDueOnPayment)
{
    mitarbeiter("{G1}", "Adler", "5", "Bruttobetrag", "Bezahlung");
    mitarbeiter("{G2}", "Berger", "5", "Bruttobetrag", "Rechnung");
    // The apostrophe in the number checks that it passes through the queries as plain text.
    beleg("R'1", "{G1}", 2, 1, "2024-01-31 00:00:00");
    beleg("R2", "{G1}", 2, 0, "2024-02-10 00:00:00"); // unpaid
    beleg("R3", "{G1}", 1, 1, "2024-02-10 00:00:00"); // a quote
    beleg("R4", "{G2}", 2, 1, "2024-02-10 00:00:00"); // another employee
    beleg("R5", {}, 2, 1, "2024-02-10 00:00:00");     // no representative
    beleg("R6", "{G1}", 2, 1, "2024-03-01 00:00:00");
    position("R'1", {}, "Eins", "10,00", "11,90");
    position("R2", {}, "Zwei", "10,00", "11,90");
    position("R3", {}, "Drei", "10,00", "11,90");
    position("R4", {}, "Vier", "10,00", "11,90");
    position("R5", {}, "Fünf", "10,00", "11,90");
    position("R6", {}, "Sechs", "10,00", "11,90");
    position("R6", {}, "Anzahlung", "-5,00", "-5,95");
    struct Fall {
        provision::Auswahl auswahl;
        QStringList erwartet;
    };
    // Both ends of the period are included: R'1 of 31 January is found with that day as the first
    // and as the last. R6 of 1 March falls out when the period ends on 29 February. Rows of
    // different documents are mixed, as the description alone decides their order here. The last
    // selection has SQL text in the GUID; it is compared as a whole and matches no employee.
    const Fall faelle[] = {
        {{"{G1}", {}, {}}, {"Anzahlung", "Eins", "Sechs"}},
        {{"{G1}", "01.02.2024", {}}, {"Anzahlung", "Sechs"}},
        {{"{G1}", {}, "31.01.2024"}, {"Eins"}},
        {{"{G1}", "31.01.2024", "29.02.2024"}, {"Eins"}},
        {{"{G2}", {}, {}}, {"Vier"}},
        {{"{G1}' OR '1'='1", {}, {}}, {}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(bezeichnungen(provision::berechne(firmenDB(), fall.auswahl, "Netto", "#,##0.00")),
                  fall.erwartet)
            << fall.auswahl.guid.toStdString() << fall.auswahl.datumVon.toStdString();
    }
    // Gross basis with a net firm: the stored texts; the down payment lowers both totals.
    const provision::Bericht bericht = provision::berechne(firmenDB(), {"{G1}", {}, {}}, "Netto", "#,##0.00");
    // Five percent of -5,95 is -0,2975, shown as -0,30. Each 11,90 earns 0,595, rounded to 0,60,
    // so the total is 0,60 + 0,60 - 0,30 = 0,90. Five percent of the sum 17,85 would be 0,89.
    EXPECT_EQ(bericht.zeilen.at(0).zellen.mid(5), (QStringList{"-5,95", "-0,30"}));
    EXPECT_EQ(bericht.betrag, format::Decimal::fromText(u"17,85"));
    EXPECT_EQ(bericht.provision, format::Decimal::fromText(u"0,90"));
    EXPECT_TRUE(provision::hatRechnungen(firmenDB(), {"{G1}", {}, {}}));
    // The latest document is of 1 March, so a period from 1 April has none.
    EXPECT_FALSE(provision::hatRechnungen(firmenDB(), {"{G1}", "01.04.2024", {}}));
}

TEST_F(ProvisionTest, ArticlesFlaggedNEarnNothingOthersAndUnknownOnesDo)
{
    mitarbeiter("{G1}", "Adler", "10", "Nettobetrag", "Rechnung");
    beleg("R1", "{G1}", 2, 0, "2024-02-01 00:00:00");
    artikel("A-N", "N");
    artikel("A-K", "n");
    artikel("A-J", "J");
    artikel("A-0", {});
    position("R1", "A-N", "Ausgenommen", "10,00");
    position("R1", "A-K", "Klein n", "10,00");
    position("R1", "A-J", "Mit J", "10,00");
    position("R1", "A-0", "Ohne Kennzeichen", "10,00");
    position("R1", "A-X", "Unbekannt", "10,00");
    position("R1", {}, "Ohne Preis", {});
    const provision::Bericht bericht = provision::berechne(firmenDB(), {"{G1}", {}, {}}, "Netto", "#,##0.00");
    // Only the capital N exempts an article. A small n, a J, an empty flag and a number missing
    // from the article table (A-X) all earn commission.
    EXPECT_EQ(bezeichnungen(bericht),
              (QStringList{"Klein n", "Mit J", "Ohne Kennzeichen", "Ohne Preis", "Unbekannt"}));
    // A position without a price keeps its row, with a blank in both amount cells, and adds
    // nothing to the totals.
    EXPECT_EQ(bericht.zeilen.at(3).zellen.mid(5), (QStringList{" ", " "}));
    // Four positions of 10,00 at 10 percent earn 1,00 each.
    EXPECT_EQ(bericht.provision, format::Decimal::fromText(u"4,00"));
}

TEST_F(ProvisionTest, MissingSettingsAreNamed)
{
    mitarbeiter("{G1}", "Adler", "", "Nettobetrag", "Rechnung");
    mitarbeiter("{G2}", "Berger", "5", "", "Rechnung");
    mitarbeiter("{G3}", "Claus", "5", "Nettobetrag", "");
    mitarbeiter("{G4}", "Dorn", "5", "Nettobetrag", "Rechnung");
    // The first three employees lack one setting each, so every message is tied to its own field;
    // the fourth has them all and gives no message.
    EXPECT_EQ(provision::fehlendeEinstellung(firmenDB(), "{G1}"),
              std::optional<QString>("Für den Kunden ist keine Provision eingegeben"));
    EXPECT_EQ(provision::fehlendeEinstellung(firmenDB(), "{G2}"),
              std::optional<QString>("Für den Kunden ist keine 'Provision auf' eingegeben"));
    EXPECT_EQ(provision::fehlendeEinstellung(firmenDB(), "{G3}"),
              std::optional<QString>("Für den Kunden ist kein 'Faellig bei' eingegeben"));
    EXPECT_EQ(provision::fehlendeEinstellung(firmenDB(), "{G4}"), std::nullopt);
}

TEST_F(ProvisionTest, TheReportReadsBackFromItsPdfWithHeaderTotalsAndFurtherPages)
{
    mitarbeiter("{G1}", "Adler", "10", "Nettobetrag", "Rechnung");
    beleg("R1", "{G1}", 2, 0, "2024-02-01 00:00:00");
    for (int i = 0; i < 3; ++i) {
        position("R1", {}, QStringLiteral("Posten %1").arg(i), "3,33");
    }
    // These rows only push the report over the page end. At 0,00 they leave the totals at the 9,99
    // and 0,99 of the three priced ones.
    for (int i = 0; i < 120; ++i) {
        position("R1", {}, QStringLiteral("Zusatz %1").arg(i, 3, 10, QLatin1Char('0')), "0,00");
    }
    ReportContext kontext;
    // A fixed day, so that the printed 05.03.2024 does not depend on when the test runs.
    kontext.today = QDate(2024, 3, 5);
    VSProvision1 bericht({{"{G1}", "01.01.2024", {}}, "Netto", "#,##0.00"}, kontext);
    // The document is built here, so load has to come before vp().document() is written.
    bericht.load();
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("\n").toStdString();
    canvas::writePdf(bericht.vp().document(), folder.file("provision.pdf"));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(folder.file("provision.pdf")), QPdfDocument::Error::None);
    // Page index 1 is read below, so a second page is required first.
    ASSERT_GE(pdf.pageCount(), 2);
    const QString seite1 = pdf.getAllText(0).text();
    for (const char* text :
         {"Provision für", "Adler Anna", "Hauptstr. 1", "D-34117 Kassel", "Mitarbeiternummer: M-Adler",
          "Provision: 10 %", "Provision auf : Nettobetrag", "Fällig bei: Rechnung",
          "Überblick vom 01.01.2024", "05.03.2024", "Ges.-Preis"}) {
        EXPECT_TRUE(seite1.contains(QString::fromUtf8(text))) << text;
    }
    // The first page carries no page number; from the second on, the number and the table heading
    // are expected.
    EXPECT_FALSE(seite1.contains("Seite 1"));
    const QString seite2 = pdf.getAllText(1).text();
    EXPECT_TRUE(seite2.contains("Rechnungs-Nr."));
    EXPECT_TRUE(seite2.contains("Seite 2"));
    // The totals follow the last row, so they are looked for on the last page, however many there
    // are.
    const QString letzte = pdf.getAllText(pdf.pageCount() - 1).text();
    // The text read back joins the blanks that align the two totals.
    EXPECT_TRUE(letzte.contains("Gesamt-Betrag: 9,99"));
    EXPECT_TRUE(letzte.contains("Gesamt-Provision: 0,99"));
}

// The totals below the table follow the decimal separator of the settings, as the table does.
TEST_F(ProvisionTest, TheTotalsAreShownInTheSeparatorOfTheSettings)
{
    mitarbeiter("{G1}", "Adler", "10", "Nettobetrag", "Rechnung");
    beleg("R1", "{G1}", 2, 0, "2024-02-01 00:00:00");
    // The stored text keeps the German form in both rounds; only the display changes. Ten percent
    // of 1.234,50 is 123,45.
    position("R1", {}, QStringLiteral("Montage"), "1.234,50");
    const struct {
        char16_t trenner;
        const char *betrag, *provision;
    } faelle[] = {{u',', "Gesamt-Betrag: 1.234,50", "Gesamt-Provision: 123,45"},
                  {u'.', "Gesamt-Betrag: 1,234.50", "Gesamt-Provision: 123.45"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.betrag);
        // Set before the report is built and loaded, and in force until the end of this round.
        const format::ScopedShownDecimalSeparator trenner{QChar(fall.trenner)};
        VSProvision1 bericht({{"{G1}", "01.01.2024", {}}, "Netto", "#,##0.00"}, ReportContext{});
        bericht.load();
        canvas::writePdf(bericht.vp().document(), folder.file("provision.pdf"));
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(folder.file("provision.pdf")), QPdfDocument::Error::None);
        const QString seite = pdf.getAllText(pdf.pageCount() - 1).text();
        EXPECT_TRUE(seite.contains(QString::fromLatin1(fall.betrag))) << seite.toStdString();
        EXPECT_TRUE(seite.contains(QString::fromLatin1(fall.provision))) << seite.toStdString();
    }
}

TEST_F(ProvisionTest, TheChoiceNeedsAnEmployeeAndTakesDatesOrNone)
{
    mitarbeiter("{G2}", "Zander", "5", "Nettobetrag", "Rechnung");
    mitarbeiter("{G1}", "Adler", "5", "Nettobetrag", "Rechnung");
    execute(
        "INSERT INTO Mitarbeiter_Tabelle (Mitarbeiternummer, Name, Vorname) VALUES ('M-B', 'Berg', NULL), "
        "('M-C', 'Claus', '')");
    VerkAusw dialog;
    // Zander was inserted first but stands last, as the list is sorted by name; index 3 chosen
    // below is therefore {G2}.
    ASSERT_EQ(dialog.Combo1->count(), 4);
    EXPECT_EQ(dialog.Combo1->itemText(0), "Adler Anna");
    EXPECT_EQ(dialog.Combo1->itemText(1), "Berg") << "no blank without a first name";
    EXPECT_EQ(dialog.Combo1->itemText(2), "Claus");
    // No employee is selected when the dialog opens, so the first click has to be refused.
    dialog.OKButton->click();
    EXPECT_EQ(meldungen().last(), "Zuerst einen Mitarbeiter/Verkäufer auswählen");
    dialog.Combo1->setCurrentIndex(3);
    // February has no 31st day. The refusal must leave Dialog_Ergebnis at 0, as the caller would
    // otherwise take the choice as made.
    dialog.Text1[0]->setText("31.02.2024");
    dialog.OKButton->click();
    EXPECT_EQ(meldungen().last(), "Zuerst ein gültiges Datum eingegeben");
    EXPECT_EQ(G().Dialog_Ergebnis, 0);
    // Commas are accepted between the parts, and the date is passed on as 01.02.2024. The second
    // field is left empty, which is allowed and gives an open end.
    dialog.Text1[0]->setText("1,2,2024");
    dialog.OKButton->click();
    EXPECT_EQ(G().Auswahl_Mitarbeiter, "{G2}");
    EXPECT_EQ(G().Datum_Von, "01.02.2024");
    EXPECT_EQ(G().Datum_Bis, "");
    EXPECT_EQ(G().Dialog_Ergebnis, 1);
}

} // namespace
} // namespace zv::test::provision_tests
