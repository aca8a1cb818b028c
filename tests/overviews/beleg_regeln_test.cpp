// The overviews' rules without windows: the conditions of the selection, the layout list, the
// delete and the close of documents with their stock.
#include "documents/store/belegablage.h"
#include "overviews/beleg_aenderung.h"
#include "overviews/beleg_auswahl.h"
#include "overviews/beleg_ueberblick_art.h"
#include "overviews/formularliste.h"
#include "platform/db/condition/jet_condition.h"
#include "platform/db/recordset/recordset.h"
#include "ueberblick_fixture.h"

#include <gtest/gtest.h>

namespace zv
{
namespace
{

using namespace ueberblick;
using belege::loescheBeleg;
using belege::schliesseSammelrechnung;

// Checks the rules behind the document overviews at two levels. The filter functions are first
// compared as plain text, without a database; then documents are stored in a test firm and the
// same filters, the delete and the close are run on them, with the results read back from the
// tables. The fixture's helpers store documents and read stock, document numbers and positions, so
// each test states its numbers directly.
struct Filterfall {
    const char* name;
    bool angebote;
    Belegauswahl auswahl;
    const char* erwartet;
};

class FilterTest : public ::testing::TestWithParam<Filterfall>
{
};

TEST_P(FilterTest, TheSelectionBecomesThisCondition)
{
    const Filterfall& fall = GetParam();
    // The flag chooses the builder, so offers and invoices share one table of cases.
    EXPECT_EQ(fall.angebote ? angebotsfilter(fall.auswahl) : rechnungsfilter(fall.auswahl),
              QString::fromUtf8(fall.erwartet));
}

// The conditions hold a date as the number year, month, day: this one becomes 20240101. Both ends
// belong to the period.
const QDate Jan1(2024, 1, 1);
const QDate Dez31(2024, 12, 31);

// A selection lists first day, last day, number, payment state and customer; what is left out adds
// no term. A quote in a value is doubled, so O'Neill becomes 'O''Neill'. For offers the payment
// state is ignored, even when it is given. The last argument names each case in the test output.
INSTANTIATE_TEST_SUITE_P(
    Auswahl, FilterTest,
    ::testing::Values(
        Filterfall{
            "AlleRechnungenEinesJahres",
            false,
            {Jan1, Dez31},
            "[VendrakArt]=2 and [Sammelrechnung] = 0 and [R_SortDatum] >= 20240101 and [R_SortDatum] <= "
            "20241231"},
        Filterfall{
            "OffeneRechnungen",
            false,
            {Jan1, Dez31, {}, Zahlstatus::Offen},
            "[VendrakArt]=2 and [Sammelrechnung] = 0 and [R_SortDatum] >= 20240101 and [R_SortDatum] <= "
            "20241231 and [Bezahlt]=0"},
        Filterfall{
            "BezahlteRechnungenEinerNummerUndEinesKunden",
            false,
            {Jan1, Dez31, QStringLiteral("0042"), Zahlstatus::Bezahlt, QStringLiteral("O'Neill")},
            "[VendrakArt]=2 and [Sammelrechnung] = 0 and [R_SortDatum] >= 20240101 and [R_SortDatum] <= "
            "20241231 and [Rechnungsnummer] = '0042' and [Bezahlt]=1 and [Kundennummer] = 'O''Neill'"},
        Filterfall{"AngeboteOhneZahlstatus",
                   true,
                   {Jan1, Dez31, QStringLiteral("7"), Zahlstatus::Offen},
                   "[VendrakArt]=1 and [R_SortDatum] >= 20240101 and [R_SortDatum] <= 20241231 and "
                   "[Rechnungsnummer] = '7'"}),
    [](const auto& info) { return std::string(info.param.name); });

class BelegRegelnTest : public test::UeberblickTest
{
};

TEST_F(BelegRegelnTest, TheConditionsFindExactlyTheirDocuments)
{
    // One document for each way in or out: 100 is an open invoice, 101 a paid one, 102 a
    // collective one, A'1 an offer, and 103 lies one day before the period.
    speichere({QStringLiteral("100"), QDate(2024, 3, 1)});
    speichere({QStringLiteral("101"), QDate(2024, 3, 2), 2, 1});
    speichere({QStringLiteral("102"), QDate(2024, 3, 3), 2, 0, 1});
    speichere({QStringLiteral("A'1"), QDate(2024, 3, 4), 1});
    speichere({QStringLiteral("103"), QDate(2023, 12, 31)});
    const Belegauswahl jahr{Jan1, Dez31};
    // Runs a filter through a recordset in the overviews' order and returns the numbers found, so
    // the comparisons below check the order as well.
    const auto gefunden = [this](const QString& filter) {
        QStringList nummern;
        const auto rs = firmenDB().openDynaset(QStringLiteral("Rechnung_Tabelle"), filter, belegsortierung());
        for (; !rs->AtEOF(); rs->MoveNext())
            nummern << rs->field(QStringLiteral("Rechnungsnummer")).toString();
        return nummern;
    };
    EXPECT_EQ(gefunden(rechnungsfilter(jahr)), QStringList({"100", "101"}));
    EXPECT_EQ(gefunden(rechnungsfilter({Jan1, Dez31, {}, Zahlstatus::Offen})), QStringList({"100"}));
    EXPECT_EQ(gefunden(rechnungsfilter({Jan1, Dez31, {}, Zahlstatus::Bezahlt})), QStringList({"101"}));
    EXPECT_EQ(gefunden(angebotsfilter({Jan1, Dez31, QStringLiteral("A'1")})), QStringList({"A'1"}));
    EXPECT_EQ(gefunden(sammelfilter()), QStringList({"102"}));
    EXPECT_TRUE(findetBelege(firmenDB(), rechnungsfilter(jahr)));
    // A period whose end lies before its start is no error; it simply finds nothing.
    EXPECT_FALSE(findetBelege(firmenDB(), rechnungsfilter({Dez31, Jan1})));
    // Numbers are compared as text, so "0100" does not find the stored "100".
    EXPECT_FALSE(findetBelege(firmenDB(), rechnungsfilter({Jan1, Dez31, QStringLiteral("0100")})));
}

// The overviews read the ordered keys of a period in windows: SQLite must walk an index in the
// overviews' order instead of sorting the whole period (rows of equal keys follow as added).
TEST_F(BelegRegelnTest, ThePeriodsAreReadInOrderAlongAnIndex)
{
    const db::TableInfo tabelle = firmenDB().tableInfo(QStringLiteral("Rechnung_Tabelle"));
    // Finds a column regardless of upper and lower case and returns it in the table's own spelling
    // with its type; an unknown name gives no value.
    const db::ColumnLookup spalten = [&tabelle](const QString& name) -> std::optional<db::ColumnRef> {
        for (const db::FieldDef& feld : tabelle.fields) {
            if (feld.name.compare(name, Qt::CaseInsensitive) == 0)
                return db::ColumnRef{feld.name, feld.type};
        }
        return std::nullopt;
    };
    const QString filter[] = {rechnungsfilter({Jan1, Dez31}),
                              rechnungsfilter({Jan1, Dez31, {}, Zahlstatus::Offen}),
                              angebotsfilter({Jan1, Dez31})};
    for (const QString& jetFilter : filter) {
        SCOPED_TRACE(jetFilter.toStdString());
        const db::SqlFragment bedingung = db::translateJetCondition(jetFilter, spalten);
        const db::SqlFragment folge = db::translateJetSort(belegsortierung(), spalten);
        // The parameters must be joined in the order in which their placeholders stand in the
        // statement: those of the condition first, then those of the sort.
        const std::vector<db::Row> plan = firmenDB().query(
            QStringLiteral("EXPLAIN QUERY PLAN SELECT rowid FROM Rechnung_Tabelle WHERE ") + bedingung.sql +
                QStringLiteral(" ORDER BY ") + folge.sql + QStringLiteral(", rowid"),
            bedingung.params + folge.params);
        // An empty plan would let the loop below pass without checking anything.
        ASSERT_FALSE(plan.empty());
        for (const db::Row& zeile : plan) {
            const QString detail = zeile.values.last().toString();
            // The last column holds the step's description. A step without INDEX would scan the
            // table, and TEMP B-TREE is SQLite's note that it sorts the rows itself.
            EXPECT_TRUE(detail.contains(QStringLiteral("INDEX"))) << detail.toStdString();
            EXPECT_FALSE(detail.contains(QStringLiteral("TEMP B-TREE"))) << detail.toStdString();
        }
    }
}

TEST_F(BelegRegelnTest, TheLayoutListHoldsTheRowsOfOneTypeByDescription)
{
    execute("DELETE FROM Formular_Tabelle WHERE Formulartyp = 9"); // the new firm's business letter
    // The rows are added out of order, one with NULL in every text. SQLite sorts NULL first, so
    // the expected order is the empty entry, Anschreiben, Zweiter Brief.
    execute("INSERT INTO Formular_Tabelle (Formulartyp, Beschreibung, Kopien, Dateiname) VALUES "
            "(9, 'Zweiter Brief', 2, 'b2.lst'), (9, NULL, NULL, NULL), (9, 'Anschreiben', 1, 'b1.lst')");
    const std::vector<Formulareintrag> briefe =
        liesFormulare(firmenDB(), formulartypDerOption(knopf::Briefe));
    ASSERT_EQ(briefe.size(), 3u);
    // NULL arrives as an empty text, so callers need no separate check for it.
    EXPECT_EQ(briefe[0].beschreibung, "");
    EXPECT_EQ(briefe[0].dateiname, "");
    EXPECT_EQ(briefe[1].beschreibung, "Anschreiben");
    EXPECT_EQ(briefe[2].kopien, "2");
    EXPECT_EQ(briefe[2].dateiname, "b2.lst");
    EXPECT_EQ(liesFormulare(firmenDB(), formulartypDerOption(druck::knopf::Rechnung)).size(), 6u);
    // A type without layouts gives an empty list rather than an error.
    EXPECT_TRUE(liesFormulare(firmenDB(), formulartypDerOption(knopf::Lastschrift)).empty());
    EXPECT_TRUE(vorschauDatei(QStringLiteral("Rechnung1.lst")).endsWith(QStringLiteral("/Rechnung1.LL")));
    // Any folder part, whether going up, absolute or going down, gives an empty path for the
    // layout and for its preview.
    for (const char* fremd : {"../Rechnung1.lst", "/tmp/Rechnung1.lst", "Formulare/Rechnung1.lst"}) {
        SCOPED_TRACE(fremd);
        EXPECT_TRUE(layoutPfad(QString::fromUtf8(fremd)).isEmpty())
            << "only bare names in the program folder";
        EXPECT_TRUE(vorschauDatei(QString::fromUtf8(fremd)).isEmpty());
    }
}

TEST_F(BelegRegelnTest, DeleteGivesBackTheStockOfStockArticlesOnlyAndOnlyOnce)
{
    // Each position is article and quantity, with a decimal comma. A stands twice, so 2 + 3 = 5 go
    // back and its stock rises from 10 to 15. The last position has no article number.
    speichere({QStringLiteral("200"),
               QDate(2024, 5, 1),
               2,
               0,
               0,
               QStringLiteral("K1"),
               {"A|2", "A|3", "B|1,5", "C|1", "D|4", "X|1", "|7"}});
    // A second document with the same article shows that only the deleted one is credited: A ends
    // at 15, not 16.
    speichere({QStringLiteral("201"), QDate(2024, 5, 2), 2, 0, 0, QStringLiteral("K1"), {"A|1"}});
    loescheBeleg(firmenDB(), QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(bestand("A"), 15.0);
    EXPECT_DOUBLE_EQ(bestand("B"), 6.5);
    EXPECT_DOUBLE_EQ(bestand("C"), 3.0);
    // A stock of NULL stays NULL and does not turn into the 4 of the position.
    EXPECT_TRUE(scalar("SELECT AktBestand FROM Artikel_Tabelle WHERE Bestellnummer = 'D'").isNull());
    EXPECT_EQ(belegnummern(), QStringList({"201"}));
    EXPECT_EQ(positionenVon("200"), 0);
    EXPECT_EQ(positionenVon("201"), 1);

    // The document is gone, so deleting it again credits nothing: A stays at 15 instead of rising
    // to 20. The call does not throw either.
    loescheBeleg(firmenDB(), QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(bestand("A"), 15.0);
}

TEST_F(BelegRegelnTest, AFailingDeleteChangesNeitherStockNorDocument)
{
    speichere({QStringLiteral("300"), QDate(2024, 5, 1), 2, 0, 0, QStringLiteral("K1"), {"A|2"}});
    // The trigger makes the removal of the document row fail, so whatever the delete has changed
    // up to then must be undone.
    execute(
        "CREATE TRIGGER sperre BEFORE DELETE ON Rechnung_Tabelle BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    EXPECT_ANY_THROW(loescheBeleg(firmenDB(), QStringLiteral("300")));
    // Had the credit been kept, the stock would be 12.
    EXPECT_DOUBLE_EQ(bestand("A"), 10.0);
    EXPECT_EQ(belegnummern(), QStringList({"300"}));
    EXPECT_EQ(positionenVon("300"), 1);
}

TEST_F(BelegRegelnTest, CloseMakesAnOpenCollectiveOrderAnOrdinaryOne)
{
    speichere({QStringLiteral("400"), QDate(2024, 5, 1), 2, 0, 1, QStringLiteral("K1"), {"A|2"}});
    schliesseSammelrechnung(firmenDB(), QStringLiteral("400"));
    // An unknown number changes nothing and does not throw.
    schliesseSammelrechnung(firmenDB(), QStringLiteral("fehlt"));
    // Only the collective mark goes from 1 to 0; the kind stays 2, so the invoice filter now finds
    // the document. Positions and stock are untouched.
    EXPECT_EQ(rows("SELECT Sammelrechnung, VendrakArt FROM Rechnung_Tabelle"), QStringList({"0|2"}));
    EXPECT_EQ(positionenVon("400"), 1);
    EXPECT_DOUBLE_EQ(bestand("A"), 10.0);
}

// Rows count from 1. With row 3 removed and 4 left, the next one has moved up to 3; with row 5
// removed and 4 left there is none, so it is row 1. Nothing left gives 0. The case of 40000 lies
// beyond what a signed 16-bit number holds.
TEST(ZeileNachEntfernen, TheRowThatMovedUpOrTheFirst)
{
    struct Fall {
        int entfernt, verbleibend, erwartet;
    };
    for (const Fall& fall : {Fall{3, 4, 3}, Fall{5, 4, 1}, Fall{1, 0, 0}, Fall{1, 2, 1}, Fall{2, 1, 1},
                             Fall{40000, 40000, 40000}})
        EXPECT_EQ(zeileNachEntfernen(fall.entfernt, fall.verbleibend), fall.erwartet)
            << fall.entfernt << " of " << fall.verbleibend;
}

} // namespace
} // namespace zv
