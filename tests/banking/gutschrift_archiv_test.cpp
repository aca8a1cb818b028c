// The archive of transfer forms in Gutschrift_Tabelle.
#include "banking/transfers/gutschrift_archiv.h"
#include "support/firm_fixture.h"

#include "app/state/fixed_lists.h"
#include "app/state/global_state.h"
#include "platform/db/core/db_error.h"
#include "platform/db/recordset/recordset.h"

namespace zv::gutschrift
{
namespace
{

class GutschriftArchiv : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        fuelleFesteListen(G());
    }
    static Formularfelder formular(const QString& empfaenger)
    {
        Formularfelder felder;
        felder[Empfaenger] = empfaenger;
        felder[Datum] = "17.12.2026";
        felder[Betrag] = "1.234,50";
        return felder;
    }
    QStringList nummern() { return rows("SELECT FormNr FROM Gutschrift_Tabelle ORDER BY FormNr"); }
};

TEST_F(GutschriftArchiv, ANewFormGetsTheSmallestFreeNumber)
{
    EXPECT_EQ(insArchiv(firmenDB(), formular("A")), 1);
    EXPECT_EQ(insArchiv(firmenDB(), formular("B")), 2);
    EXPECT_EQ(insArchiv(firmenDB(), formular("C")), 3);
    EXPECT_EQ(insArchiv(firmenDB(), formular("D")), 4);
    ausArchivLoeschen(firmenDB(), {3});
    EXPECT_EQ(nummern(), QStringList({"1", "2", "4"}));

    EXPECT_EQ(insArchiv(firmenDB(), formular("E")), 3);
    EXPECT_EQ(insArchiv(firmenDB(), formular("F")), 5);
    ausArchivLoeschen(firmenDB(), {1, 2});
    EXPECT_EQ(insArchiv(firmenDB(), formular("G")), 1);
    EXPECT_EQ(nummern(), QStringList({"1", "3", "4", "5"}));
}

TEST_F(GutschriftArchiv, FieldsAreStoredUnalteredAndEmptyOnesAsNull)
{
    Formularfelder felder = formular("  Müller  ");
    felder[Verwzweck1] = "< Name/Firma                 >";
    insArchiv(firmenDB(), felder);
    EXPECT_EQ(
        rows("SELECT Empfänger, CAST(Datum AS TEXT), Betrag, Verwzweck1, Bank2, BetragWdh FROM "
             "Gutschrift_Tabelle"),
        QStringList{"  Müller  |2026-12-17 00:00:00|1.234,50|< Name/Firma                 >|<null>|<null>"});

    const std::optional<Formularfelder> zurueck = ausArchiv(firmenDB(), 1);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(*zurueck, felder);
    EXPECT_EQ(ausArchiv(firmenDB(), 2), std::nullopt);
}

TEST_F(GutschriftArchiv, ValuesTheTableWouldRefuseAreNamedBeforeAnythingIsWritten)
{
    Formularfelder waehrung = formular("A");
    waehrung[Waehrung] = "EURO";
    EXPECT_EQ(archivEinwand(waehrung), QString("Der Text im Feld Währung ist zu lang (höchstens 3 Zeichen)"));
    Formularfelder datum = formular("A");
    datum[Datum] = "Heute";
    EXPECT_EQ(archivEinwand(datum), QString("Im Feld Datum steht kein gültiges Datum: Heute"));
    Formularfelder iban = formular("A");
    iban[IBAN1] = QString(35, QLatin1Char('1'));
    EXPECT_TRUE(archivEinwand(iban));
    EXPECT_EQ(archivEinwand(formular("A")), std::nullopt);
    EXPECT_EQ(archivEinwand({}), std::nullopt);

    EXPECT_THROW(insArchiv(firmenDB(), waehrung), db::DbError);
    EXPECT_TRUE(nummern().isEmpty());
}

TEST_F(GutschriftArchiv, TheGridListsFormsByRecipientAndNumberWithoutARecipientFirst)
{
    insArchiv(firmenDB(), formular("Zoo"));
    insArchiv(firmenDB(), formular("Äpfel"));
    Formularfelder nurDatum;
    nurDatum[Datum] = "01.02.2024";
    insArchiv(firmenDB(), nurDatum);
    insArchiv(firmenDB(), formular("apfel"));
    insArchiv(firmenDB(), formular("Zoo"));
    const ui::GridSource quelle = archivQuelle();
    std::unique_ptr<db::Recordset> zeilen =
        firmenDB().openDynaset(quelle.tableOrSelect, quelle.jetFilter, quelle.jetSort);
    QStringList folge;
    for (zeilen->MoveFirst(); !zeilen->AtEOF(); zeilen->MoveNext())
        folge << zeilen->field(Empfaenger).toString() + "/" + zeilen->field(Spalte_FormNr).toString();
    EXPECT_EQ(folge, QStringList({"/3", "Äpfel/2", "apfel/4", "Zoo/1", "Zoo/5"}));
}

} // namespace
} // namespace zv::gutschrift
