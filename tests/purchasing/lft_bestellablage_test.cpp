// The writer of stored supplier orders: a save whose totals do not match its positions stores
// nothing, and an order another program edits is neither opened for editing nor deleted.
#include "documents/store/belegsperre.h"
#include "platform/runtime/error_numbers.h"
#include "platform/runtime/numbered_error.h"
#include "purchasing/lft_bestell_fixture.h"
#include "purchasing/lft_bestellablage.h"
#include "purchasing/lft_bestellung_oeffnen.h"
#include "purchasing/lft_bestellung_speichern.h"

#include <gtest/gtest.h>

namespace zv::einkauf
{
namespace
{

class LftBestellablageTest : public test::LftBestellTest
{
  protected:
    void SetUp() override
    {
        LftBestellTest::SetUp();
        gespeicherteBestellung(QStringLiteral("15"), {QStringLiteral("1,00")});
    }
    QStringList stand()
    {
        return rows("SELECT * FROM Bestellungen_Lieferanten_Tabelle") +
               rows("SELECT * FROM Lft_Gesamt_Bestell_Tabelle") +
               rows("SELECT AktLftBestellnummer FROM Version_Tabelle");
    }
    void bearbeiteUndSpeichere()
    {
        inArbeitstabelle({position("M", "9,00", "10,71")});
        LftBestellkopf k;
        k.bestelldatum = QStringLiteral("05.03.2017");
        k.nummer = QStringLiteral("15");
        speichereLftBestellung(firmenDB(), {QStringLiteral("15"), true, false, QStringLiteral("L1")}, k,
                               QStringLiteral("EUR"));
    }
};

TEST_F(LftBestellablageTest, ASaveWhoseTotalsDoNotMatchItsPositionsStoresNothing)
{
    for (const char* fehler :
         {"CREATE TRIGGER fehler AFTER INSERT ON Bestellungen_Lieferanten_Tabelle BEGIN UPDATE "
          "Bestellungen_Lieferanten_Tabelle SET SummeBrutto = '9,00' WHERE rowid = new.rowid; END",
          "CREATE TRIGGER fehler AFTER INSERT ON Lft_Gesamt_Bestell_Tabelle BEGIN UPDATE "
          "Lft_Gesamt_Bestell_Tabelle SET Gesamtpreis_Netto = '8,00' WHERE rowid = new.rowid; END"}) {
        SCOPED_TRACE(fehler);
        execute(QString::fromUtf8(fehler));
        const QStringList vorher = stand();
        try {
            bearbeiteUndSpeichere();
            ADD_FAILURE() << "stored";
        } catch (const NumberedError& e) {
            EXPECT_EQ(e.number(), error_numbers::runtime::InternalError);
            EXPECT_EQ(e.text(),
                      "Die Bestellung 15 wurde nicht gespeichert: die Summen passen nicht zu den Positionen");
        }
        EXPECT_EQ(stand(), vorher);
        execute("DROP TRIGGER fehler");
    }
    bearbeiteUndSpeichere();
    EXPECT_EQ(rows("SELECT SummeNetto, SummeBrutto FROM Bestellungen_Lieferanten_Tabelle"),
              QStringList{"9,00|10,71"});
}

TEST_F(LftBestellablageTest, AnOrderAnotherProgramEditsIsNeitherOpenedForEditingNorDeleted)
{
    std::optional<belege::Belegsperre> anderesProgramm = belege::Belegsperre::nimm(
        firmenDB().path(), belege::Gesperrt::Lieferantenbestellung, QStringLiteral("15"));
    ASSERT_TRUE(anderesProgramm);
    EXPECT_FALSE(oeffneLftBestellung(nullptr, LftBestelloeffnung::Bearbeiten, QStringLiteral("15")));
    EXPECT_EQ(meldungen(),
              QStringList{"Die Bestellung 15 wird gerade in einem anderen Programm bearbeitet."});
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_FALSE(loescheLftBestellung(firmenDB(), QStringLiteral("15")));
    EXPECT_EQ(scalar("SELECT count(*) FROM Lft_Gesamt_Bestell_Tabelle").toInt(), 1);

    anderesProgramm.reset();
    EXPECT_TRUE(loescheLftBestellung(firmenDB(), QStringLiteral("15")));
    EXPECT_EQ(stand(), QStringList{"17"});
}

} // namespace
} // namespace zv::einkauf
