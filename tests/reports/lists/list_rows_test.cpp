// The rows and totals of the lists of the "Listen" menu, computed from a firm database.
#include "listen_fixture.h"

#include "app/state/global_state.h"
#include "documents/store/positions_betraege.h"
#include "platform/runtime/numbered_error.h"
#include "reports/lists/listen.h"

namespace zv::test
{
namespace
{

using namespace zv::listen;

// Both ends belong to the period: the order list below takes documents of 01.01.2017 and of
// 31.12.2017 and leaves out one of 01.01.2018.
const Zeitraum kJahr2017{QStringLiteral("01.01.2017"), QStringLiteral("31.12.2017")};

class ListenZeilen : public ListenTest
{
};

// ---- Address and phone lists ----

struct Adressfall {
    // Becomes the last part of the test's name, so it must be unique within the suite and consist
    // of letters, digits and underscores.
    const char* name;
    // QVariant rather than text, so that a case can hand over a NULL for a column it leaves out.
    QVariant nachname, vorname, strasse, land, plz, ort;
    // The expected row of the address list, with a "|" after each cell; a cell without content is
    // a single blank.
    const char* adresszeile;
    // The expected row of the phone list for the same customer, where street and town share one
    // cell.
    const char* telefonzeile;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case by its name;
// without it a failure would show the bytes of the struct.
void PrintTo(const Adressfall& fall, std::ostream* os)
{
    *os << fall.name;
}

class Adresszellen : public ListenTest, public ::testing::WithParamInterface<Adressfall>
{
};

// Stores a single customer per case and reads it through both lists, so each result must be
// exactly one row. That also catches a customer who is dropped because columns are NULL.
TEST_P(Adresszellen, NameAndPostalAndStreetCellsJoinWhatIsThere)
{
    const Adressfall& f = GetParam();
    execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Strasse, Land, Plz, Ort) VALUES "
            "('K1', ?, ?, ?, ?, ?, ?)",
            {f.nachname, f.vorname, f.strasse, f.land, f.plz, f.ort});
    EXPECT_EQ(adressliste(firmenDB(), Adressliste::KundenAdressen).zeilen, QStringList{f.adresszeile});
    EXPECT_EQ(adressliste(firmenDB(), Adressliste::KundenTelefon).zeilen, QStringList{f.telefonzeile});
}

// A default-constructed QVariant is invalid and is bound as SQL NULL, which is not the same as an
// empty text. The tests below use it for columns without a value.
const QVariant N;
// A separator goes with the part before it, whether or not something follows: "Meier " without a
// first name, "A- " without a postal code, "Hauptstr. 1, " without a town. If the part before is
// missing, so is the separator: "Hans", "123", "Bonn".
INSTANTIATE_TEST_SUITE_P(
    Kunden, Adresszellen,
    ::testing::Values(
        Adressfall{"alles", "Meier", "Hans", "Hauptstr. 1", "A", "123", "Bonn",
                   "K1|Meier Hans|Hauptstr. 1|A- 123|Bonn|", "K1|Meier Hans|Hauptstr. 1, Bonn| | |"},
        Adressfall{"ohneVorname", "Meier", N, "Hauptstr. 1", N, "123", N, "K1|Meier |Hauptstr. 1|123| |",
                   "K1|Meier |Hauptstr. 1, | | |"},
        Adressfall{"ohneName", N, "Hans", N, "A", N, "Bonn", "K1|Hans| |A- |Bonn|", "K1|Hans|Bonn| | |"},
        Adressfall{"nichts", N, N, N, N, N, N, "K1| | | | |", "K1| | | | |"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListenZeilen, AddressListsSortByNameAndSuppliersCarryTheHeaderOnEveryRow)
{
    // Stored in reverse, so the expected order cannot come from the order of insertion. The helper
    // supplies the street "Weg 1" and the town "Bonn" seen in the rows; the country and postal
    // code stay empty, which leaves that cell blank.
    kunde("K2", "Zander");
    kunde("K1", "Albers");
    const ListenBericht kunden = adressliste(firmenDB(), Adressliste::KundenAdressen);
    EXPECT_EQ(kunden.titel, "Kunden-Adressenliste");
    EXPECT_EQ(kunden.kopfart, Kopfart::Einmal);
    EXPECT_EQ(kunden.zeilen, (QStringList{"K1|Albers |Weg 1| |Bonn|", "K2|Zander |Weg 1| |Bonn|"}));

    // Must run before the supplier is inserted below: the empty table is what yields keineDaten
    // together with the empty case Titel.
    const ListenBericht leer = adressliste(firmenDB(), Adressliste::LieferantenTelefon);
    EXPECT_TRUE(leer.keineDaten);
    EXPECT_EQ(leer.leerfall, Leerfall::Titel);
    execute("INSERT INTO Lieferanten_Tabelle (Lieferantennummer, Name_Firma, Telefon) VALUES ('L1', 'Holz', "
            "'0228')");
    const ListenBericht lieferanten = adressliste(firmenDB(), Adressliste::LieferantenTelefon);
    EXPECT_EQ(lieferanten.titel, "Lieferanten-Telefonliste");
    EXPECT_EQ(lieferanten.kopfart, Kopfart::JedeZeile);
    EXPECT_EQ(lieferanten.zeilen, QStringList{"L1|Holz | |0228| |"});
}

// ---- Article lists ----

TEST_F(ListenZeilen, StockListFormatsQuantitiesAndSupplierListsTakeTheirBlock)
{
    // A2 has no minimum stock and A3 a minimum of 0, to keep the two apart: NULL gives a blank
    // cell, zero gives "0,00". A3 also has a negative stock and no name.
    execute(
        "INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, AktBestand, Mindestbestand, Bestell_Nr1, "
        "Lieferant1, Lieferzeit1, Lieferant2) VALUES ('A1', 'Schraube', 10, 5, 'S-1', 'Holz', '007', "
        "'Eisen'), "
        "('A2', 'Mutter', 1234.5, NULL, NULL, NULL, NULL, NULL), ('A3', NULL, -3, 0, NULL, NULL, NULL, "
        "NULL)");
    // The default formats write two decimals and a point between thousands, so 1234.5 becomes
    // "1.234,50" and -3 becomes "-3,00".
    EXPECT_EQ(artikelBestand(firmenDB(), Formate{}).zeilen,
              (QStringList{"A1|Schraube|10,00|5,00|", "A2|Mutter|1.234,50| |", "A3| |-3,00|0,00|"}));
    // The quantity format is the caller's: with "#,##0" the same stock of 10 loses its decimals.
    Formate ohneKomma;
    ohneKomma.menge = QStringLiteral("#,##0");
    EXPECT_EQ(artikelBestand(firmenDB(), ohneKomma).zeilen.first(), "A1|Schraube|10|5|");
    // By name, an article without one first.
    EXPECT_EQ(artikelLieferanten(firmenDB(), 1).zeilen,
              (QStringList{"A3| | | | |", "A2|Mutter| | | |", "A1|Schraube|S-1|Holz|007|"}));
    // The second argument picks the numbered supplier columns. A1 has just a name in block 2, so
    // "Eisen" stands between two blank cells and nothing of block 1 ("S-1", "007") slips in.
    EXPECT_EQ(artikelLieferanten(firmenDB(), 2).zeilen.last(), "A1|Schraube| |Eisen| |");
    EXPECT_EQ(artikelLieferanten(firmenDB(), 2).spaltenformat, "+1800|+3000|+2000|+2800|+>1200;");
}

// ---- Quote and order lists ----

TEST_F(ListenZeilen, OrderListMarksPaidAndOpenAndPadsItsTotals)
{
    // Stored before R1 although both have the same date; the list puts R1 first, so the order
    // within a day does not follow insertion.
    beleg({.nummer = "R2",
           .datum = {2017, 3, 5},
           .kunde = "K1",
           .name = "Meier",
           .vorname = "Hans",
           .bezahlt = 1,
           .brutto = "1.234.000,00"});
    // Without a last name the cell is " Eva" with its leading blank, while "Ohne" below has no
    // blank after it. This is the reverse of the address lists, which give "Hans" and "Meier ".
    beleg({.nummer = "R1",
           .datum = {2017, 3, 5},
           .kunde = "K2",
           .name = N,
           .vorname = "Eva",
           .bezahlt = 0,
           .brutto = "567,89"});
    // Neither paid nor open: with Bezahlt NULL the state cell is blank. The 10,00 counts in the
    // total but not in the open amount.
    beleg(
        {.nummer = "R3", .datum = {2017, 1, 1}, .kunde = N, .name = "Ohne", .bezahlt = N, .brutto = "10,00"});
    // Open on the last day of the period but without an amount: the row is listed with blank
    // amount cells and adds nothing to either total.
    beleg(
        {.nummer = "R4", .datum = {2017, 12, 31}, .kunde = "K3", .name = "Leer", .bezahlt = 0, .brutto = N});
    // R5 lies a day after the period and A1 is a quote (art 1). Both get a position below, so they
    // would change rows and totals if the filter let them through.
    beleg({.nummer = "R5", .datum = {2018, 1, 1}, .kunde = "K3", .brutto = "1,00"});
    beleg({.art = 1, .nummer = "A1", .datum = {2017, 6, 1}, .kunde = "K3", .brutto = "2,00"});
    for (const char* nummer : {"R1", "R2", "R3", "R4", "R5", "A1"})
        positionWieGespeichert(nummer);
    const ListenBericht b = vendraekeVonBis(firmenDB(), kJahr2017);
    EXPECT_EQ(b.titel, "Alle Vendräke nach Datum sortiert vom 01.01.2017 bis zum 31.12.2017");
    EXPECT_EQ(b.kopfzeile,
              "Kunden-Nr.|Name/Firma Vorname|Rechnungs-Nr.|Datum|Bezahlt/Offen|Ges.-Preis|davon offen;");
    EXPECT_EQ(b.zeilen,
              (QStringList{" |Ohne|R3|01.01.2017| |10,00| |", "K2| Eva|R1|05.03.2017|offen|567,89|567,89|",
                           "K1|Meier Hans|R2|05.03.2017|bezahlt|1.234.000,00| |",
                           "K3|Leer|R4|31.12.2017|offen| | |"}));
    // An ASSERT, because the lines after it dereference the optional closing block; an EXPECT
    // would let the test run on into an empty one.
    ASSERT_TRUE(b.schluss);
    EXPECT_EQ(b.schluss->schrift, "Courier New");
    // The total is 10,00 + 567,89 + 1.234.000,00 = 1.234.577,89. Amounts are filled with blanks on
    // the left to twelve characters: "1.234.577,89" needs none and "567,89" gets six. Together
    // with the blanks after the captions both lines come to 30 characters, so the amounts end in
    // the same column in a fixed-width font.
    EXPECT_EQ(b.schluss->zeilen,
              (QStringList{"Gesamt-Betrag:    1.234.577,89", "", "davon offen:            567,89"}));
}

TEST_F(ListenZeilen, OrderListTotalsPadToTwelveAndAllPaidLeavesZeroOpen)
{
    beleg({.nummer = "R1", .datum = {2017, 3, 5}, .bezahlt = 1, .brutto = "119,00"});
    positionWieGespeichert("R1");
    const ListenBericht b = vendraekeVonBis(firmenDB(), kJahr2017);
    // "119,00" is filled up with six blanks and "0,00" with eight. With nothing open the second
    // line still appears, with a zero, rather than being left out.
    EXPECT_EQ(b.schluss->zeilen,
              (QStringList{"Gesamt-Betrag:          119,00", "", "davon offen:              0,00"}));
    // A period whose start lies after its end finds nothing; the bounds are not swapped.
    EXPECT_TRUE(vendraekeVonBis(firmenDB(), {"31.12.2017", "01.01.2017"}).keineDaten);
}

TEST_F(ListenZeilen, QuoteListReadsQuotesOnlyAndEveryRowCarriesTheHeader)
{
    // No document here gets a position, yet the list shows 10,50: quotes are listed with their
    // stored gross amount, unlike the orders above. The cell holds "Zorn" alone, although a first
    // name is stored.
    beleg({.art = 1,
           .nummer = "A2",
           .datum = {2017, 5, 1},
           .kunde = "K1",
           .name = "Zorn",
           .vorname = "Udo",
           .brutto = "10,50"});
    // A quote without an amount is listed with a blank cell and skipped in the total. The missing
    // customer number likewise gives a blank cell.
    beleg({.art = 1, .nummer = "A1", .datum = {2017, 5, 1}, .kunde = N, .name = "Adam", .brutto = N});
    beleg({.nummer = "R1", .datum = {2017, 5, 1}, .brutto = "99,00"});
    const ListenBericht b = angeboteVonBis(firmenDB(), kJahr2017);
    EXPECT_EQ(b.kopfart, Kopfart::JedeZeile);
    EXPECT_EQ(b.zeilen, (QStringList{" |Adam|A1|01.05.2017| |", "K1|Zorn|A2|01.05.2017|10,50|"}));
    EXPECT_EQ(b.schluss->zeilen, QStringList{"Gesamt-Betrag: 10,50"});
}

TEST_F(ListenZeilen, VatListTakesTheTotalsOfThePositions)
{
    beleg({.nummer = "R1",
           .datum = {2017, 2, 1},
           .name = "Meier",
           .vorname = "Hans",
           .netto = "100,00",
           .brutto = "119,00"});
    position({.beleg = "R1", .netto = "100,00", .brutto = "119,00"});
    // The document has no stored net amount, yet its row shows 50,00 net, because the amounts come
    // from the position. With net and gross equal, the VAT is 0,00.
    beleg(
        {.nummer = "R2", .datum = {2017, 2, 2}, .name = N, .vorname = "Eva", .netto = N, .brutto = "50,00"});
    position({.beleg = "R2", .netto = "50,00", .brutto = "50,00", .mwst = "0,00"});
    // A credit: its positions below zero.
    beleg({.nummer = "R3", .datum = {2017, 2, 3}, .name = N, .netto = "-1.000,00", .brutto = "-1.190,00"});
    position({.beleg = "R3", .netto = "-1.000,00", .brutto = "-1.190,00"});
    // Without positions the three amount cells stay blank instead of showing 0,00, and the totals
    // are unaffected.
    beleg({.nummer = "R4", .datum = {2017, 2, 4}, .name = "Ohne", .netto = N, .brutto = N});
    const ListenBericht b = vendraekeMitMwst(firmenDB(), kJahr2017);
    EXPECT_EQ(
        b.zeilen,
        (QStringList{"Meier Hans|R1|01.02.2017|100,00|19,00|119,00|", " Eva|R2|02.02.2017|50,00|0,00|50,00|",
                     "|R3|03.02.2017|-1.000,00|-190,00|-1.190,00|", "Ohne|R4|04.02.2017| | | |"}));
    // Gross 119,00 + 50,00 - 1.190,00 = -1.021,00, VAT 19,00 + 0,00 - 190,00 = -171,00 and net
    // 100,00 + 50,00 - 1.000,00 = -850,00. The captions differ in length, and the blanks after
    // them make the three amounts end in one column.
    EXPECT_EQ(b.schluss->zeilen,
              (QStringList{"Gesamt-Betrag:    -1.021,00", "", "davon Mwst:         -171,00", "",
                           "Netto-Betrag:       -850,00"}));
}

// ---- VAT in detail ----

TEST_F(ListenZeilen, VatDetailSplitsByTheRatesOfRowsTwoAndThree)
{
    execute("INSERT INTO Ust_Tabelle (Bezeichnung, Steuersatz) VALUES ('voll', '19'), ('ermäßigt', '7')");
    beleg({.nummer = "R1", .datum = {2017, 4, 1}, .name = "Meier"});
    // At "19,00" the nets 100,00 and -50,00 leave 50,00, whose VAT is 9,50. The 7 % position gives
    // 0,70. The position stored as "19" does not match the text "19,00", so its 1,90 goes to
    // Sonstige even though the number is the same.
    position({.beleg = "R1", .netto = "100,00", .brutto = "119,00", .mwst = "19,00"});
    position({.beleg = "R1", .netto = "10,00", .brutto = "10,70", .mwst = "7,00"});
    position({.beleg = "R1", .netto = "10,00", .brutto = "11,90", .mwst = "19"}); // written otherwise
    position({.beleg = "R1", .netto = "-50,00", .brutto = "-59,50", .mwst = "19,00"});
    // A position without a net amount is passed over entirely; its 5,00 gross adds no VAT, and the
    // column stays at 9,50.
    position({.beleg = "R1", .netto = N, .brutto = "5,00", .mwst = "19,00"});
    beleg({.nummer = "R2", .datum = {2017, 4, 2}, .name = "Leer"});
    const ListenBericht b = vendraekeMitMwstDetail(firmenDB(), kJahr2017);
    EXPECT_EQ(b.kopfzeile, "Name/Firma Vorname|Rechnungs-Nr.|Datum|Mwst1 (19,00)|Mwst2 (7,00)|Sonstige;");
    // An order without positions shows zeros here, where the VAT list leaves its cells blank. The
    // totals are not a closing block but two more rows: a nearly empty one as a gap, then the sums
    // under their columns.
    EXPECT_EQ(b.zeilen, (QStringList{"Meier|R1|01.04.2017|9,50|0,70|1,90|",
                                     "Leer|R2|02.04.2017|0,00|0,00|0,00|", " |", " | | |9,50|0,70|1,90|"}));
}

TEST_F(ListenZeilen, VatDetailRowWithoutNameHasKeyZeroAndNoCaption)
{
    // The first rate row has no name although its rate is 19. Its column loses the caption and
    // takes no 19 % VAT; the named second row does that.
    execute("INSERT INTO Ust_Tabelle (Bezeichnung, Steuersatz) VALUES (NULL, '19'), ('voll', '19')");
    beleg({.nummer = "R1", .datum = {2017, 4, 1}, .name = "Meier"});
    position({.beleg = "R1", .netto = "1,00", .brutto = "1,00", .mwst = "0,00"});
    position({.beleg = "R1", .netto = "1,00", .brutto = "1,19", .mwst = "19,00"});
    const ListenBericht b = vendraekeMitMwstDetail(firmenDB(), kJahr2017);
    EXPECT_EQ(b.kopfzeile, "Name/Firma Vorname|Rechnungs-Nr.|Datum||Mwst2 (19,00)|Sonstige;");
    // The 0,19 of the 19 % position stands in the second column, not in the first one that matches
    // the rate as well. The position at 0,00 has equal net and gross, so it adds no VAT.
    EXPECT_EQ(b.zeilen.first(), "Meier|R1|01.04.2017|0,00|0,19|0,00|");
}

// The VAT of a rate is the invoice's own: the rate of the unrounded sum of the rate's positions,
// rounded once, never the positions' VAT rounded one by one and added. Two such invoices: the totals
// add the rows as they stand.
struct Steuerfall {
    const char* name;
    // Chooses the price mode, and with it which of the two amounts of a position is stored
    // formatted and which exact.
    bool bruttoModus;
    // The three VAT cells of one invoice; both invoices have the same positions, so the text is
    // expected twice.
    const char* zeile;
    // The cells of the totals row, which are twice the rounded cells of zeile.
    const char* summe;
};

void PrintTo(const Steuerfall& fall, std::ostream* os)
{
    *os << fall.name;
}

class SteuerJeSatz : public ListenTest, public ::testing::WithParamInterface<Steuerfall>
{
};

TEST_P(SteuerJeSatz, VatDetailTakesEachRateOfTheSumOfItsPositionsRoundedOnce)
{
    const Steuerfall& f = GetParam();
    // The list call below gets no price mode as an argument, so the mode is set in the global
    // state before the list runs.
    G().Fakturierungsart = f.bruttoModus ? QStringLiteral("Brutto") : QStringLiteral("Netto");
    execute("INSERT INTO Ust_Tabelle (Bezeichnung, Steuersatz) VALUES ('voll', '19'), ('ermäßigt', '7')");
    struct Zeile {
        const char *menge, *preis, *satz, *rabatt;
    };
    // The first two share a rate: 2,5 × 89,50 = 223,75 and 4 × 58,00 less 7,5 % = 214,60, together
    // 438,35. The third is alone at 7 %, so for it rounding per position and per rate agree.
    const Zeile zeilen[] = {
        {"2,5", "89,50", "19", "0"}, {"4", "58,00", "19", "7,5"}, {"1", "29,90", "7", "0"}};
    const auto zahl = [](const char* t) { return format::Decimal::fromText(QString::fromUtf8(t)); };
    const QString preisformat = QStringLiteral("#,##0.00");
    for (const char* nummer : {"R1", "R2"}) {
        beleg({.nummer = nummer, .datum = {2017, 5, 2}, .name = "Öhler"});
        for (const Zeile& z : zeilen) {
            // Stored as the editor stores a position: the amount of the price mode formatted, the
            // other one exact.
            const belege::Positionsbetraege b = belege::berechnePositionsbetraege(
                zahl(z.menge), zahl(z.preis), zahl(z.satz), zahl(z.rabatt), f.bruttoModus);
            // The stored texts are dereferenced without a test, which relies on these fixed inputs
            // yielding a value. The rate goes through prozentText as well, because the list
            // compares rates as text: a plain "19" would land in Sonstige.
            position({.beleg = nummer,
                      .netto = *belege::gesamtpreisText(b.netto, !f.bruttoModus, preisformat),
                      .brutto = *belege::gesamtpreisText(b.brutto, f.bruttoModus, preisformat),
                      .mwst = *belege::prozentText(zahl(z.satz))});
        }
    }
    const ListenBericht b = vendraekeMitMwstDetail(firmenDB(), kJahr2017);
    // The totals row tells adding rounded rows from adding exact ones: in net mode 83,29 + 83,29 =
    // 166,58, while 2 × 83,2865 = 166,573 would round to 166,57. Likewise 2,09 twice is 4,18,
    // where 2 × 2,093 would give 4,19.
    EXPECT_EQ(b.zeilen.join('\n').toStdString(),
              (QStringList{QString::fromUtf8("Öhler|R1|02.05.2017|") + f.zeile,
                           QString::fromUtf8("Öhler|R2|02.05.2017|") + f.zeile, " |",
                           QStringLiteral(" | | |") + f.summe}
                   .join('\n')
                   .toStdString()));
}

// Net: 19 % of 438,35 is 83,2865 (the positions' 42,51 and 40,77 make 83,28), 7 % of 29,90 is
// 2,093. Gross: 19/119 of 438,35 is 69,9887 (35,72 and 34,26 make 69,98), 7/107 of 29,90 is 1,9561.
INSTANTIATE_TEST_SUITE_P(
    Preismodus, SteuerJeSatz,
    ::testing::Values(Steuerfall{"Netto", false, "83,29|2,09|0,00|", "166,58|4,18|0,00|"},
                      Steuerfall{"Brutto", true, "69,99|1,96|0,00|", "139,98|3,92|0,00|"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Article movements and turnover ----

class ArtikelUmsatz : public ListenTest
{
  protected:
    void SetUp() override
    {
        // The base comes first, because the inserts below need the database it sets up.
        ListenTest::SetUp();
        // "Leer" has no article and must still appear in the group list. A4 below has the opposite
        // role: an article without a group.
        execute("INSERT INTO ArtGruppe_Tabelle (Artikelgruppe) VALUES ('Metall'), ('Holz'), ('Leer')");
        artikel("A1", "Schraube", "Metall");
        artikel("A2", "Mutter", "Metall");
        artikel("A3", "Brett", "Holz");
        artikel("A4", "Dübel");
        beleg({.nummer = "R1", .datum = {2017, 3, 1}});
        // The last day of the last month, so the whole of June must count. It is paid while R1 is
        // not marked as such; the turnover lists take both.
        beleg({.nummer = "R2", .datum = {2017, 6, 30}, .bezahlt = 1});
        beleg({.nummer = "R3", .datum = {2017, 7, 1}}); // after the months
        beleg({.nummer = "R4", .datum = {2016, 3, 1}}); // another year
        beleg({.art = 1, .nummer = "Q1", .datum = {2017, 3, 1}});
        // A1 and A2 get equal quantities and amounts, which forces a tie in the sorting. The tie
        // goes by name: Mutter (A2) comes before Schraube (A1).
        position({.beleg = "R1", .artikel = "A1", .menge = "2,5", .netto = "10,00", .brutto = "11,90"});
        position({.beleg = "R2", .artikel = "A2", .menge = "2,5", .netto = "10,00", .brutto = "11,90"});
        position({.beleg = "R2", .artikel = "A3", .menge = "1", .netto = "50,00", .brutto = "59,50"});
        position({.beleg = "R2", .artikel = "A4", .menge = "-1", .netto = "-5,00", .brutto = "-5,95"});
        // Neither X9 nor the NULL below belongs to a stored article. The amounts are large so that
        // they would show up at once in a total.
        position({.beleg = "R2", .artikel = "X9", .menge = "100", .netto = "999,00", .brutto = "999,00"});
        position({.beleg = "R2", .artikel = N, .menge = "100", .netto = "999,00", .brutto = "999,00"});
        // A missing quantity does not drop the position: A3 keeps a quantity of 1,00, while its
        // net rises to 50,00 + 1,00 = 51,00 and its gross to 59,50 + 1,19 = 60,69.
        position({.beleg = "R1", .artikel = "A3", .menge = N, .netto = "1,00", .brutto = "1,19"});
        // A later month, another year and a quote: three documents that fail the filter for
        // different reasons, with the same position on an article that is otherwise listed.
        for (const char* fremd : {"R3", "R4", "Q1"})
            position({.beleg = fremd, .artikel = "A1", .menge = "7", .netto = "70,00", .brutto = "83,30"});
    }
    // Months count from 1 while the list of names starts at index 0: month 3 is "März", the third
    // entry, and month 6 is "Juni". The names must reach at least to the last month used.
    const Monate maerzBisJuni{3, 6, 2017, {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli"}};
};

TEST_F(ArtikelUmsatz, SalesListSumsTheQuantitiesExactlyAndOrdersByNet)
{
    const ListenBericht b = artikelUmsatz(firmenDB(), maerzBisJuni, Formate{});
    EXPECT_EQ(b.titel, "Artikel-Umsatzliste von März bis Juni 2017");
    // The negative row counts in the totals: net 51,00 + 10,00 + 10,00 - 5,00 = 66,00 and quantity
    // 1 + 2,5 + 2,5 - 1 = 5. The sum row has no closing "|", unlike the article rows.
    EXPECT_EQ(b.zeilen, (QStringList{"A3|Brett|51,00|60,69|1,00|", "A2|Mutter|10,00|11,90|2,50|",
                                     "A1|Schraube|10,00|11,90|2,50|", "A4|Dübel|-5,00|-5,95|-1,00|", " |",
                                     "|Gesamt|66,00|78,54|5,00"}));
}

TEST_F(ArtikelUmsatz, SalesListFormatsTheColumnOfThePriceModeWithThePriceFormat)
{
    // The formats are given in the order quantity, price, price mode. In net mode the three
    // decimals apply to the net column alone ("51,000"); the gross column keeps two, and in gross
    // mode it is the other way round.
    const Formate netto{QStringLiteral("#,##0.00"), QStringLiteral("#,##0.000"), QStringLiteral("Netto")};
    EXPECT_EQ(artikelUmsatz(firmenDB(), maerzBisJuni, netto).zeilen.first(), "A3|Brett|51,000|60,69|1,00|");
    const Formate brutto{QStringLiteral("#,##0.00"), QStringLiteral("#,##0.000"), QStringLiteral("Brutto")};
    EXPECT_EQ(artikelUmsatz(firmenDB(), maerzBisJuni, brutto).zeilen.first(), "A3|Brett|51,00|60,690|1,00|");
}

TEST_F(ArtikelUmsatz, MovementsListTheQuantityLargestFirst)
{
    const ListenBericht b = artikelbewegung(firmenDB(), maerzBisJuni, Formate{});
    EXPECT_EQ(b.titel, "Artikelbewegungen von März bis Juni 2017");
    EXPECT_EQ(b.zeilen, (QStringList{"A2|Mutter|2,50|", "A1|Schraube|2,50|", "A3|Brett|1,00|",
                                     "A4|Dübel|-1,00|", " |", "|Gesamt|5,00"}));
    // When first and last month are the same, the title says "im März" instead of naming a range
    // from März to März.
    const Monate maerz{3, 3, 2017, maerzBisJuni.monatsnamen};
    EXPECT_EQ(artikelbewegung(firmenDB(), maerz, Formate{}).titel, "Artikelbewegungen im März 2017");
}

TEST_F(ArtikelUmsatz, GroupTurnoverListsEveryGroupByNet)
{
    const ListenBericht b = artikelgruppenUmsatz(firmenDB(), maerzBisJuni, Formate{});
    EXPECT_EQ(b.titel, "Artikelgruppen-Umsatzliste von März bis Juni 2017");
    // A4 has no group, so its -5,00 net is missing here: the total is 71,00, not the 66,00 of the
    // article list, and the quantity 6,00, not 5,00. Metall joins A1 and A2 to 20,00, and the
    // empty group comes last with zeros.
    EXPECT_EQ(b.zeilen, (QStringList{"Holz|51,00|60,69|1,00|", "Metall|20,00|23,80|5,00|",
                                     "Leer|0,00|0,00|0,00|", " |", "Gesamt|71,00|84,49|6,00"}));
}

TEST_F(ArtikelUmsatz, ARunLeavesThePrintMarksOfTheArticlesAlone)
{
    // Marks two articles and leaves two at NULL, so the check below notices a run that sets marks
    // as well as one that clears them.
    execute("UPDATE Artikel_Tabelle SET Statist1 = 1 WHERE Bestellnummer IN ('A1', 'A3')");
    artikelUmsatz(firmenDB(), maerzBisJuni, Formate{});
    artikelbewegung(firmenDB(), maerzBisJuni, Formate{});
    EXPECT_EQ(rows("SELECT Bestellnummer, Statist1 FROM Artikel_Tabelle ORDER BY Bestellnummer"),
              (QStringList{"A1|1", "A2|<null>", "A3|1", "A4|<null>"}));
}

// ---- Customer turnover ----

TEST_F(ListenZeilen, CustomerTurnoverByNumberAsTextWithoutZeroSums)
{
    // The numbers are text: "10" and "11" sort before "9". The customers also cover the forms of
    // the name: "Neun, Nina" with both parts, "Zehn" without a comma, and ", Elf" when the last
    // name is missing.
    kunde("9", "Neun", "Nina");
    kunde("10", "Zehn");
    kunde("11", N, "Elf");
    kunde("12", "Null");
    kunde("13", "Ohne");
    beleg({.nummer = "R1", .datum = {2017, 1, 1}, .kunde = "9", .brutto = "100,00"});
    beleg({.nummer = "R2", .datum = {2017, 2, 1}, .kunde = "9", .brutto = "0,10"});
    // A negative turnover is not a zero one: the customer stays in the list, and the -20,00 lowers
    // the total.
    beleg({.nummer = "R3", .datum = {2017, 2, 1}, .kunde = "10", .brutto = "-20,00"});
    beleg({.nummer = "R4", .datum = {2017, 2, 1}, .kunde = "11", .brutto = "1,00"});
    // Together with R6 this makes 5,00 - 5,00 = 0, so customer 12 has orders in the period and
    // still no row.
    beleg({.nummer = "R5", .datum = {2017, 2, 1}, .kunde = "12", .brutto = "5,00"});
    beleg({.nummer = "R6", .datum = {2017, 3, 1}, .kunde = "12", .brutto = "-5,00"});
    // No customer 99 is stored. The 1000,00 must reach neither the rows nor the total, which is
    // -20,00 + 1,00 + 100,10 = 81,10.
    beleg({.nummer = "R7", .datum = {2017, 3, 1}, .kunde = "99", .brutto = "1000,00"});
    // Customer 13 has just this quote and, below, an order after the period, so nothing is left to
    // list.
    beleg({.art = 1, .nummer = "Q1", .datum = {2017, 3, 1}, .kunde = "13", .brutto = "50,00"});
    beleg({.nummer = "R8", .datum = {2018, 1, 1}, .kunde = "13", .brutto = "50,00"});
    for (const char* nummer : {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "Q1", "R8"})
        positionWieGespeichert(nummer);
    // One marked customer ends up in the list and the other is dropped for a zero sum, so both
    // outcomes are checked for leaving the marks alone.
    execute("UPDATE Kunden_Tabelle SET Statist1 = 1 WHERE Kundennummer IN ('9', '12')");
    const ListenBericht b = kundenumsaetze(firmenDB(), kJahr2017);
    EXPECT_EQ(b.titel, "Umsätze der Kunden vom 01.01.2017 bis zum 31.12.2017");
    EXPECT_EQ(b.zeilen, (QStringList{"10|Zehn|Weg 1|Bonn|-20,00|", "11|, Elf|Weg 1|Bonn|1,00|",
                                     "9|Neun, Nina|Weg 1|Bonn|100,10|"}));
    EXPECT_EQ(b.schluss->zeilen, QStringList{"Gesamt-Betrag: 81,10"});
    // The print marks of the customers are not scratch sums: the run leaves them as they were.
    EXPECT_EQ(
        rows("SELECT Kundennummer, Statist1 FROM Kunden_Tabelle WHERE Kundennummer IN ('9', '12', '13') "
             "ORDER BY Kundennummer"),
        (QStringList{"12|1", "13|<null>", "9|1"}));
}

// A partial payment lowers what is due, never the turnover or its VAT: the order lists and the
// customer turnover take the gross total of the positions, and the amount still due stands only
// under "davon offen". The stored SummeBrutto is what was due: the gross total less the payments,
// or the net total where the payments exceed the VAT.
TEST_F(ListenZeilen, APartialPaymentIsNoLowerTurnover)
{
    struct Fall {
        const char* name;
        const char* gespeichert;
        // A null pointer means no payment and is stored as NULL, not as "0,00".
        const char* teilzahlung;
        const char* offen; // the cell "davon offen"
    };
    // The positions below make 23.318,80 gross. Less 5.000,00 that is 18.318,80, the same as the
    // stored sum. In the second case the stored sum is the net total 19.662,43, but the cell must
    // show 23.318,80 - 20.000,00 = 3.318,80; it therefore cannot be a copy of the stored amount.
    const Fall faelle[] = {{"a payment below the VAT", "18.318,80", "5.000,00", "18.318,80"},
                           {"a payment above the VAT", "19.662,43", "20.000,00", "3.318,80"},
                           {"no payment", "23.318,80", nullptr, "23.318,80"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The cases share one test and so one database. Without emptying the tables, the documents
        // of the case before would count again.
        execute("DELETE FROM Rechnung_Tabelle");
        execute("DELETE FROM Gesamt_Bestell_Tabelle");
        execute("DELETE FROM Kunden_Tabelle");
        kunde("K1", "Meier");
        beleg({.nummer = "400003",
               .datum = {2017, 5, 5},
               .kunde = "K1",
               .name = "Meier",
               .bezahlt = 0,
               .netto = "19.662,43",
               .brutto = QString::fromLatin1(f.gespeichert)});
        execute("UPDATE Rechnung_Tabelle SET Teilzahlung1_Brutto = ? WHERE Rechnungsnummer = '400003'",
                {f.teilzahlung ? QVariant(QString::fromLatin1(f.teilzahlung)) : QVariant()});
        // Two rates on one order: gross 22.610,00 + 708,80 = 23.318,80, VAT 3.610,00 + 46,37 =
        // 3.656,37. These two sums are expected in each of the three cases, whatever was paid.
        position({.beleg = "400003", .netto = "19.000,00", .brutto = "22.610,00", .mwst = "19,00"});
        position({.beleg = "400003", .netto = "662,43", .brutto = "708,80", .mwst = "7,00"});
        // A paid order beside the open one: its 119,00 raises the total to 23.437,80 but must stay
        // out of the open amount.
        beleg({.nummer = "400004",
               .datum = {2017, 5, 6},
               .kunde = "K1",
               .name = "Meier",
               .bezahlt = 1,
               .netto = "100,00",
               .brutto = "119,00"});
        position({.beleg = "400004", .netto = "100,00", .brutto = "119,00", .mwst = "19,00"});

        const ListenBericht vonBis = vendraekeVonBis(firmenDB(), kJahr2017);
        EXPECT_EQ(vonBis.zeilen,
                  (QStringList{QStringLiteral("K1|Meier|400003|05.05.2017|offen|23.318,80|%1|").arg(f.offen),
                               "K1|Meier|400004|06.05.2017|bezahlt|119,00| |"}));
        // The field width of 12 in arg fills the amount with blanks on the left, just as the list
        // does, so "3.318,80" and "18.318,80" end in the same column.
        EXPECT_EQ(vonBis.schluss->zeilen,
                  (QStringList{"Gesamt-Betrag:       23.437,80", "",
                               QStringLiteral("davon offen:      %1").arg(f.offen, 12)}));

        const ListenBericht mitMwst = vendraekeMitMwst(firmenDB(), kJahr2017);
        EXPECT_EQ(mitMwst.zeilen, (QStringList{"Meier|400003|05.05.2017|19.662,43|3.656,37|23.318,80|",
                                               "Meier|400004|06.05.2017|100,00|19,00|119,00|"}));
        EXPECT_EQ(mitMwst.schluss->zeilen,
                  (QStringList{"Gesamt-Betrag:    23.437,80", "", "davon Mwst:        3.675,37", "",
                               "Netto-Betrag:     19.762,43"}));

        EXPECT_EQ(kundenumsaetze(firmenDB(), kJahr2017).zeilen,
                  QStringList{"K1|Meier|Weg 1|Bonn|23.437,80|"});
    }
}

// A customer's turnover is the gross total of the positions of each document: text lines count
// nothing, a position whose number differs only in letter case is another document's, a document
// on the last day of the period counts and one on the day after does not; a net amount or a
// partial payment that is no number stops the list, as it stops the document's totals.
TEST_F(ListenZeilen, CustomerTurnoverAddsEachDocumentsOwnPositions)
{
    kunde("K1", "Meier");
    kunde("K2", "Schulz");
    // The stored gross is 1,00 on all these documents and matches the positions of none but R3. If
    // the list read it, R1 would show 1,00 instead of 11,90 - 1,19 = 10,71.
    beleg({.nummer = "R1", .datum = {2017, 12, 31}, .kunde = "K1", .brutto = "1,00"});
    beleg({.nummer = "R2", .datum = {2018, 1, 1}, .kunde = "K1", .brutto = "1,00"});
    beleg({.nummer = "R3", .datum = {2017, 1, 1}, .kunde = "K2", .brutto = "1,00"});
    beleg({.nummer = "R4", .datum = {2017, 6, 1}, .kunde = "K2", .brutto = "1,00"}); // without positions
    position({.beleg = "R1", .netto = "10,00", .brutto = "11,90"});
    position({.beleg = "R1", .bezeichnung = "Nur Text"});
    position({.beleg = "R1", .netto = "-1,00", .brutto = "-1,19"});
    position({.beleg = "r1", .netto = "500,00", .brutto = "595,00"});
    position({.beleg = "R2", .netto = "100,00", .brutto = "119,00"});
    // Positions of different rates add up to one turnover: 1,00 + 2,14 = 3,14. R4, of the same
    // customer, has no positions and adds nothing despite its stored 1,00.
    position({.beleg = "R3", .netto = "0,84", .brutto = "1,00", .mwst = "19,00"});
    position({.beleg = "R3", .netto = "2,00", .brutto = "2,14", .mwst = "7,00"});
    const ListenBericht b = kundenumsaetze(firmenDB(), kJahr2017);
    EXPECT_EQ(b.zeilen, (QStringList{"K1|Meier|Weg 1|Bonn|10,71|", "K2|Schulz|Weg 1|Bonn|3,14|"}));
    EXPECT_EQ(b.schluss->zeilen, QStringList{"Gesamt-Betrag: 13,85"});

    // The second change hits R4, which has no positions: its partial payment is read all the same,
    // and text that is no number stops the whole list.
    for (const char* aenderung :
         {"UPDATE Gesamt_Bestell_Tabelle SET Gesamtpreis_Netto = 'zehn' WHERE Gesamtpreis_Netto = '10,00'",
          "UPDATE Rechnung_Tabelle SET Teilzahlung2_Brutto = 'fünf' WHERE Rechnungsnummer = 'R4'"}) {
        SCOPED_TRACE(aenderung);
        // Undoes the change of the round before, so that one bad value at a time is present and
        // the error can be put down to it. In the first round nothing matches and nothing changes.
        execute(
            "UPDATE Gesamt_Bestell_Tabelle SET Gesamtpreis_Netto = '10,00' WHERE Gesamtpreis_Netto = 'zehn'");
        execute("UPDATE Rechnung_Tabelle SET Teilzahlung2_Brutto = NULL");
        execute(QString::fromUtf8(aenderung));
        // A try block instead of EXPECT_THROW, because the error's number is checked too.
        // ADD_FAILURE covers the case where the call returns normally.
        try {
            kundenumsaetze(firmenDB(), kJahr2017);
            ADD_FAILURE() << "the list was made";
        } catch (const NumberedError& fehler) {
            EXPECT_EQ(fehler.number(), 13);
        }
    }
}

TEST_F(ListenZeilen, CustomerTurnoverWithoutCustomersFindsNothing)
{
    // There is an order in the period, but no customer it could belong to; the result is "no
    // data", not an empty list with a total of zero.
    beleg({.nummer = "R1", .datum = {2017, 1, 1}, .kunde = "9", .brutto = "100,00"});
    EXPECT_TRUE(kundenumsaetze(firmenDB(), kJahr2017).keineDaten);
}

// ---- One customer, one article ----

TEST_F(ListenZeilen, OrdersOfTheCustomerBindTheNumberAndListEveryPosition)
{
    // The number contains a quote mark. It would end the literal early if the list pasted it into
    // its SQL; here it has to be found unchanged and appear in the heading.
    kunde("K'1", "Meier", "Hans");
    execute("UPDATE Kunden_Tabelle SET Land = 'D', Plz = '53111' WHERE Kundennummer = 'K''1'");
    kunde("K2", "Andere");
    beleg({.nummer = "R2", .datum = {2017, 5, 1}, .kunde = "K'1", .brutto = "1,00"});
    beleg({.nummer = "R1", .datum = {2017, 1, 1}, .kunde = "K'1"});
    beleg({.nummer = "R3", .datum = {2017, 1, 1}, .kunde = "K2"});
    beleg({.nummer = "R4", .datum = {2017, 1, 1}, .kunde = "K'1"}); // without positions
    // The quantity is shown as it is stored, "1,5", while the amount goes through the price format
    // with three decimals and becomes "1.234,500".
    position(
        {.beleg = "R2", .artikel = "A1", .menge = "1,5", .brutto = "1.234,50", .bezeichnung = "Schraube"});
    // A position with nothing but NULLs still gets its row, with date and document number and
    // blank cells after them.
    position({.beleg = "R1", .artikel = N, .menge = N, .brutto = N});
    position({.beleg = "R1", .artikel = "A2", .menge = "2", .brutto = "-4,50", .bezeichnung = "Anzahlung"});
    position({.beleg = "R3", .artikel = "A9", .menge = "9", .brutto = "9,00"});
    const Formate formate{QStringLiteral("#,##0.00"), QStringLiteral("#,##0.000"), QStringLiteral("Brutto")};
    const ListenBericht b = vendraekeDesKunden(firmenDB(), "K'1", kJahr2017, formate);
    EXPECT_EQ(b.titel, "Vendräke eines bestimmten Kunden vom 01.01.2017 bis zum 31.12.2017");
    EXPECT_EQ(b.vorspann,
              (QStringList{"", "Kunden-Nr.: K'1", "", "Meier Hans, Weg 1, D- 53111 Bonn", "", ""}));
    EXPECT_EQ(b.zeilen, (QStringList{"R1|01.01.2017| | | | |", "R1|01.01.2017|2|A2|Anzahlung|-4,500|",
                                     "R2|01.05.2017|1,5|A1|Schraube|1.234,500|"}));
    // 1.234,50 - 4,50 = 1.230,00; the total keeps two decimals although the price format of the
    // rows has three.
    EXPECT_EQ(b.schluss->zeilen, QStringList{"Gesamt-Betrag: 1.230,00"});
    // Bound as a value, the whole text is one customer number that nobody has. Read as part of the
    // SQL, its condition would match the stored customers.
    EXPECT_TRUE(vendraekeDesKunden(firmenDB(), "K' OR '1'='1", kJahr2017, formate).keineDaten);
}

TEST_F(ListenZeilen, CustomersOfAnArticleMatchItsNumberExactly)
{
    artikel("A1", "Schraube");
    beleg({.nummer = "R1", .datum = {2017, 1, 1}, .kunde = "K1", .name = "Meier", .vorname = "Hans"});
    beleg({.nummer = "R2", .datum = {2017, 2, 1}, .kunde = N, .name = N, .vorname = "Eva"});
    beleg({.nummer = "R3", .datum = {2018, 2, 1}, .kunde = "K1", .name = "Meier"});
    // The same position twice on one order: the two are neither merged nor reduced to one, so the
    // list has two equal rows and the quantity total is 5,00.
    position({.beleg = "R1", .artikel = "A1", .menge = "2,5", .brutto = "10,00"});
    position({.beleg = "R1", .artikel = "A1", .menge = "2,5", .brutto = "10,00"});
    // Differs from the article asked for in letter case alone and must not match; its 70,00 would
    // be plain in the total of 10,00 + 10,00 - 1,00 = 19,00.
    position({.beleg = "R1", .artikel = "a1", .menge = "7", .brutto = "70,00"});
    position({.beleg = "R2", .artikel = "A1", .menge = N, .brutto = "-1,00"});
    position({.beleg = "R3", .artikel = "A1", .menge = "1", .brutto = "1,00"});
    const ListenBericht b = kundenDesArtikels(firmenDB(), "A1", kJahr2017, Formate{});
    EXPECT_EQ(b.titel, "Kunden des Artikels Schraube vom 01.01.2017 bis zum 31.12.2017");
    EXPECT_EQ(b.zeilen,
              (QStringList{"Meier Hans / K1|R1|01.01.2017|2,50|10,00|",
                           "Meier Hans / K1|R1|01.01.2017|2,50|10,00|", " Eva|R2|01.02.2017| |-1,00|"}));
    EXPECT_EQ(b.schluss->zeilen, (QStringList{"Gesamt-Menge: 5,00", "", "Gesamt-Betrag: 19,00"}));
    // An unknown number is no error: the title is built with an empty article name, which leaves
    // two blanks in a row, and there are no rows.
    const ListenBericht fremd = kundenDesArtikels(firmenDB(), "X' OR 1=1 --", kJahr2017, Formate{});
    EXPECT_EQ(fremd.titel, "Kunden des Artikels  vom 01.01.2017 bis zum 31.12.2017");
    EXPECT_TRUE(fremd.zeilen.isEmpty());
}

// ---- Open orders ----

TEST_F(ListenZeilen, OpenOrdersByArticleAndByCustomer)
{
    beleg({.nummer = "R1", .datum = {2017, 1, 1}, .kunde = "K1", .name = "Meier", .bezahlt = 0});
    // Has neither a date nor a customer number: the date cell is blank, and the customer cell is
    // "Albers" without the " / " that otherwise leads to the number.
    beleg({.nummer = "R2", .datum = QDate(), .kunde = N, .name = "Albers", .bezahlt = 0});
    beleg({.nummer = "R3", .datum = {2017, 1, 1}, .kunde = "K3", .name = "Bezahlt", .bezahlt = 1});
    // A quote counts as no open order even with Bezahlt 0. The other two "Amboss" positions belong
    // to a paid order and to a number without a document.
    beleg({.art = 1, .nummer = "Q1", .datum = {2017, 1, 1}, .kunde = "K4", .bezahlt = 0});
    // Written without a point between thousands, unlike the position of R2. Both must be read as
    // the same amount and shown as "1.234,56", which makes the total 2.469,12.
    position({.beleg = "R1", .menge = "2", .brutto = "1234,56", .bezeichnung = "Zange"});
    position({.beleg = "R1", .menge = N, .brutto = N, .bezeichnung = "Text"});
    position({.beleg = "R2", .menge = "1", .brutto = "1.234,56", .bezeichnung = "Bohrer"});
    position({.beleg = "R3", .menge = "1", .brutto = "5,00", .bezeichnung = "Amboss"});
    position({.beleg = "Q1", .menge = "1", .brutto = "5,00", .bezeichnung = "Amboss"});
    position({.beleg = "R9", .menge = "1", .brutto = "5,00", .bezeichnung = "Amboss"});
    const ListenBericht artikel = offeneNachArtikel(firmenDB());
    EXPECT_EQ(artikel.zeilen,
              (QStringList{"Bohrer|R2| |1|1.234,56|Albers|", "Text|R1|01.01.2017| | |Meier / K1|",
                           "Zange|R1|01.01.2017|2|1.234,56|Meier / K1|"}));
    EXPECT_EQ(artikel.schluss->zeilen, QStringList{"Gesamt-Betrag: 2.469,12"});
    const ListenBericht kunden = offeneNachKunden(firmenDB());
    // Within one customer the positions keep the order in which they were entered, Zange before
    // Text; the list by article sorts the same two by name.
    EXPECT_EQ(kunden.zeilen,
              (QStringList{"Albers|Bohrer|R2| |1|1.234,56|", "Meier / K1|Zange|R1|01.01.2017|2|1.234,56|",
                           "Meier / K1|Text|R1|01.01.2017| | |"}));
}

// Both open-orders lists run over the documents and look up the open ones' positions by number,
// also once ANALYZE has written statistics (as a user's sqlite3 session or PRAGMA optimize can):
// with them SQLite would otherwise walk every position in the order of the sort.
TEST_F(ListenZeilen, OpenOrdersDriveFromTheOpenDocumentsWithAndWithoutStatistics)
{
    // Every hundredth document from R1 on is open, 20 in total, and none of them is one of the
    // quotes at multiples of 20. The multiplication with a remainder scatters the names, so
    // sorting by name differs from the order of storage.
    execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO Rechnung_Tabelle (Rechnungsnummer, VendrakArt, Bezahlt, Name_Firma, Kundennummer) "
            "SELECT 'R' || i, CASE WHEN i % 20 = 0 THEN 1 ELSE 2 END, CASE WHEN i % 100 = 1 THEN 0 ELSE 1 "
            "END, 'Kunde ' || (i * 7919 % 2003), 'K' || i FROM n");
    // Ten positions to a document: i = 1 to 10 go to R1, 11 to 20 to R2, and so on up to R2000.
    execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
            "INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Positionsnummer, Bezeichnung, Menge, "
            "Gesamtpreis_Brutto) SELECT 'R' || ((i - 1) / 10 + 1), (i - 1) % 10 + 1, 'Posten ' || (i % 997), "
            "'1', '2,00' FROM n");
    // The pass without statistics has to come first, since what ANALYZE writes stays in the
    // database.
    for (const bool analysiert : {false, true}) {
        if (analysiert)
            execute("ANALYZE");
        for (const QString& abfrage : {offeneNachArtikelAbfrage(), offeneNachKundenAbfrage()}) {
            const QStringList loops = planLoops(abfrage);
            // An ASSERT, because the checks after it index both entries. Two loops also mean that
            // the query reads nothing besides the documents and their positions.
            ASSERT_EQ(loops.size(), 2) << loops.join(QLatin1Char('\n')).toStdString();
            // The outer loop may scan the documents or search them; what matters is that it runs
            // over d. The inner loop must then reach the positions through an index.
            EXPECT_TRUE(loops[0].startsWith(QLatin1String("SCAN d")) ||
                        loops[0].startsWith(QLatin1String("SEARCH d ")))
                << (analysiert ? "analysed: " : "") << loops.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(loops[1].startsWith(QLatin1String("SEARCH p USING INDEX")))
                << (analysiert ? "analysed: " : "") << loops.join(QLatin1Char('\n')).toStdString();
        }
    }
    // 20 open documents with ten positions each make 200 rows, so the chosen plan also returns the
    // right number.
    EXPECT_EQ(offeneNachArtikel(firmenDB()).zeilen.size(), 200);
}

// The customers of one article run over the article's positions and look up each one's document,
// with and without statistics: SQLite would otherwise walk every document of the period and look
// through the article's positions for each.
TEST_F(ListenZeilen, CustomersOfAnArticleDriveFromItsPositionsWithAndWithoutStatistics)
{
    // Every one of the 2000 documents is dated within the period, so the date filter narrows
    // nothing and starting from the documents would mean visiting them all.
    execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
            "INSERT INTO Rechnung_Tabelle (Rechnungsnummer, VendrakArt, Bezahlt, Name_Firma, Kundennummer, "
            "Rechnungsdatum, R_SortDatum) SELECT 'R' || i, 2, 1, 'Kunde ' || i, 'K' || i, "
            "'2017-01-01 00:00:00', 20170101 FROM n");
    // The article number repeats after 1000 positions, so each article has 20 of the 20000. "A7",
    // for example, is at i = 7 on R1 and at i = 1007 on R101.
    execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
            "INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Positionsnummer, Bestellnummer, Menge, "
            "Gesamtpreis_Brutto) SELECT 'R' || ((i - 1) / 10 + 1), (i - 1) % 10 + 1, 'A' || (i % 1000), '1', "
            "'2,00' FROM n");
    for (const bool analysiert : {false, true}) {
        if (analysiert)
            execute("ANALYZE");
        const QStringList loops = planLoops(kundenDesArtikelsAbfrage());
        ASSERT_EQ(loops.size(), 2) << loops.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(loops[0].startsWith(QLatin1String("SEARCH p USING INDEX")))
            << (analysiert ? "analysed: " : "") << loops.join(QLatin1Char('\n')).toStdString();
        // Stricter than for the open orders: a scan of the documents is not accepted here, since
        // it would be repeated for each position of the article.
        EXPECT_TRUE(loops[1].startsWith(QLatin1String("SEARCH d USING INDEX")))
            << (analysiert ? "analysed: " : "") << loops.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(kundenDesArtikels(firmenDB(), "A7", kJahr2017, Formate{}).zeilen.size(), 20);
}

} // namespace
} // namespace zv::test
