// The writer of stored documents: the rules it checks before every commit, on every write.
#include "belege_fixture.h"

#include "documents/store/beleg_abbrechen.h"
#include "documents/store/belegablage.h"
#include "platform/runtime/error_numbers.h"
#include "platform/runtime/numbered_error.h"

#include <QDate>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace zv::belege
{
namespace
{

// A stored order 400000 of K1: A × 2 at 10 € and 19 %, a partial payment of 5 €, an order
// confirmation B3 already issued, an open collective order.
class Belegablage : public Belege
{
  protected:
    void SetUp() override
    {
        Belege::SetUp();
        anhaengen(stamm("A", "2"));
        Belegauftrag auftrag = neu(2);
        auftrag.sammelrechnung = true;
        Belegkopf k = kopf("400000");
        k.teilzahlungBrutto[0] = QStringLiteral("5");
        gespeichert(speichereBeleg(firmenDB(), auftrag, k, "EUR"));
        execute(
            "UPDATE Rechnung_Tabelle SET VendrakbestNummer = 'B3', VendrakbestDatum = '2026-12-01 00:00:00'");
        execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('K9', 'Neu')");
    }

    // Everything a write could change: the document, its positions, stock and counters.
    QStringList stand()
    {
        return rows("SELECT * FROM Rechnung_Tabelle") + rows("SELECT * FROM Gesamt_Bestell_Tabelle") +
               rows("SELECT Bestellnummer, AktBestand FROM Artikel_Tabelle") +
               rows("SELECT * FROM Version_Tabelle");
    }
};

TEST_F(Belegablage, ASaveStoresTotalsThatMatchItsPositionsAndKeepsIssuedNumbers)
{
    EXPECT_EQ(rows("SELECT SummeNetto, SummeBrutto FROM Rechnung_Tabelle"), QStringList({"20,00|18,80"}));
    Belegauftrag bearbeiten = neu(2);
    bearbeiten.nummer = QStringLiteral("400000");
    bearbeiten.bearbeiten = true;
    ladeZumBearbeiten(firmenDB(), bearbeiten.nummer);
    anhaengen(stamm("B", "1", "4"));
    Belegkopf k = kopf("400000");
    k.teilzahlungBrutto[1] = QStringLiteral("1,50");
    gespeichert(speichereBeleg(firmenDB(), bearbeiten, k, "EUR"));
    EXPECT_EQ(rows("SELECT SummeNetto, SummeBrutto, VendrakbestNummer FROM Rechnung_Tabelle"),
              QStringList({"24,00|27,06|B3"}));
}

TEST_F(Belegablage, AnIssuedNumberAndDateAreTakenOnce)
{
    const QDate heute(2026, 12, 17);
    const std::optional<Erstdruck> erster =
        vergibErstdruck(firmenDB(), QStringLiteral("400000"), Belegnummernkreis::Lieferschein, heute);
    ASSERT_TRUE(erster);
    EXPECT_TRUE(erster->neuVergeben);
    const QStringList danach = stand();
    const std::optional<Erstdruck> zweiter = vergibErstdruck(
        firmenDB(), QStringLiteral("400000"), Belegnummernkreis::Lieferschein, heute.addDays(3));
    ASSERT_TRUE(zweiter);
    EXPECT_FALSE(zweiter->neuVergeben);
    EXPECT_EQ(zweiter->nummer, erster->nummer);
    EXPECT_EQ(zweiter->datum, heute);
    EXPECT_EQ(stand(), danach) << "nothing written, no number taken";
    EXPECT_EQ(
        vergibErstdruck(firmenDB(), QStringLiteral("400000"), Belegnummernkreis::Auftragsbestaetigung, heute)
            ->nummer,
        "B3");
    EXPECT_FALSE(
        vergibErstdruck(firmenDB(), QStringLiteral("fehlt"), Belegnummernkreis::Lieferschein, heute));
}

TEST_F(Belegablage, PositionsLeftWithoutTheirDocumentDoNotJoinANewOneOfTheNumber)
{
    execute("DELETE FROM Rechnung_Tabelle");
    anhaengen(stamm("B", "1", "4"));
    gespeichert(speichereBeleg(firmenDB(), neu(2), kopf("400000"), "EUR"));
    EXPECT_EQ(rows("SELECT Bestellnummer, Menge FROM Gesamt_Bestell_Tabelle ORDER BY rowid"),
              QStringList({"A|2", "B|1"}));
    EXPECT_EQ(rows("SELECT SummeNetto, SummeBrutto FROM Rechnung_Tabelle"), QStringList({"24,00|28,56"}));
}

// Each write path of the writer, with the trigger condition that makes a faulty write of it.
struct Schreibweg {
    const char* name;
    const char* ausloeser; // the header's write the faults below follow: INSERT or UPDATE OF ...
    std::function<void(db::Database&)> schreibe;
};

// Each rule, as a fault slipped into a write: what the trigger does after the header's write.
struct Regelbruch {
    const char* name;
    const char* nachKopf;     // run after the header's write (new is the header row)
    const char* nachPosition; // run after a stored position is inserted (new is the position)
};

const Schreibweg schreibwege[] = {
    {"Speichern", "INSERT",
     [](db::Database& db) {
         Belegauftrag bearbeiten;
         bearbeiten.kundennummer = QStringLiteral("K1");
         bearbeiten.nummer = QStringLiteral("400000");
         bearbeiten.bearbeiten = true;
         ladeZumBearbeiten(db, bearbeiten.nummer);
         Belegkopf k;
         k.rechnungsdatum = QStringLiteral("17.12.2026");
         k.nummer = bearbeiten.nummer;
         k.teilzahlungBrutto[0] = QStringLiteral("5");
         speichereBeleg(db, bearbeiten, k, QStringLiteral("EUR"));
     }},
    {"Zahlung", "UPDATE OF Bezahlt",
     [](db::Database& db) {
         vermerkeZahlung(db, QStringLiteral("400000"), QDate(2026, 12, 20), QStringLiteral("Bar"));
     }},
    {"Mahnstufe", "UPDATE OF Mahnung1",
     [](db::Database& db) { vermerkeMahnstufe(db, QStringLiteral("400000"), 1, true); }},
    {"Lieferschein", "UPDATE OF Lieferscheinnummer",
     [](db::Database& db) {
         vergibErstdruck(db, QStringLiteral("400000"), Belegnummernkreis::Lieferschein, QDate(2026, 12, 20));
     }},
    {"Sammelrechnung", "UPDATE OF Sammelrechnung",
     [](db::Database& db) { schliesseSammelrechnung(db, QStringLiteral("400000")); }},
    {"Kundennummer", "UPDATE OF Kundennummer",
     [](db::Database& db) { uebertrageKundennummer(db, QStringLiteral("K1"), QStringLiteral("K9")); }},
};

const Regelbruch regelbrueche[] = {
    {"SummenPassenZuDenPositionen",
     "UPDATE Rechnung_Tabelle SET SummeBrutto = '23,80' WHERE rowid = new.rowid;", nullptr},
    {"PositionenBleiben",
     "UPDATE Gesamt_Bestell_Tabelle SET Menge = '3' WHERE Rechnungsnummer = new.Rechnungsnummer;",
     "UPDATE Gesamt_Bestell_Tabelle SET Gesamtpreis_Netto = '30' WHERE rowid = new.rowid;"},
    {"VergebeneNummernBleiben",
     "UPDATE Rechnung_Tabelle SET VendrakbestNummer = '99' WHERE rowid = new.rowid;", nullptr},
    {"VergebeneDatenBleiben",
     "UPDATE Rechnung_Tabelle SET VendrakbestDatum = '2026-12-24 00:00:00' WHERE rowid = new.rowid;",
     nullptr},
};

void PrintTo(const Schreibweg& weg, std::ostream* os)
{
    *os << weg.name;
}

void PrintTo(const Regelbruch& bruch, std::ostream* os)
{
    *os << bruch.name;
}

class Regeln : public Belegablage, public ::testing::WithParamInterface<std::tuple<Schreibweg, Regelbruch>>
{
};

TEST_P(Regeln, AWriteThatBreaksARuleStoresNothing)
{
    const auto& [weg, bruch] = GetParam();
    // Without the fault the write goes through.
    {
        const QStringList vorher = stand();
        db::Transaction probe(firmenDB());
        weg.schreibe(firmenDB());
        EXPECT_NE(stand(), vorher) << "the write changes something";
    }
    execute(QStringLiteral("CREATE TRIGGER fehler AFTER %1 ON Rechnung_Tabelle BEGIN %2 END")
                .arg(QString::fromUtf8(weg.ausloeser), QString::fromUtf8(bruch.nachKopf)));
    if (bruch.nachPosition && QByteArray(weg.ausloeser) == "INSERT")
        execute(QStringLiteral(
                    "CREATE TRIGGER positionsfehler AFTER INSERT ON Gesamt_Bestell_Tabelle BEGIN %1 END")
                    .arg(QString::fromUtf8(bruch.nachPosition)));
    const QStringList vorher = stand();
    try {
        weg.schreibe(firmenDB());
        ADD_FAILURE() << "the faulty write was stored";
    } catch (const NumberedError& fehler) {
        EXPECT_EQ(fehler.number(), error_numbers::runtime::InternalError);
        EXPECT_TRUE(fehler.text().contains(QStringLiteral("400000"))) << fehler.text().toStdString();
    }
    EXPECT_EQ(stand(), vorher);
}

INSTANTIATE_TEST_SUITE_P(JederSchreibweg, Regeln,
                         ::testing::Combine(::testing::ValuesIn(schreibwege),
                                            ::testing::ValuesIn(regelbrueche)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace zv::belege
