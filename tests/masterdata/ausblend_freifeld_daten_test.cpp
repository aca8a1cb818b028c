#include "firmen_db_fixture.h"
#include "masterdata/kinds/ausblend_daten.h"
#include "masterdata/kinds/freifeld_daten.h"
#include "masterdata/kinds/kunden_daten.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/recordset/recordset.h"
#include "platform/runtime/runtime_error.h"

namespace zv::test
{
namespace
{

using Ausblenddaten = FirmenDbTest;

// A new firm's hide tables hold one unmarked row per field; written marks read back as written,
// the table keeps exactly one row per mark, and only a row holding 1 counts as marked.
TEST_F(Ausblenddaten, MarkenJeTabelleLesenUndSchreiben)
{
    const std::vector<std::pair<QString, int>> tabellen = {{"KundenAusbl_Tabelle", 37},
                                                           {"LieferAusbl_Tabelle", 31}};
    for (const auto& [tabelle, felder] : tabellen) {
        SCOPED_TRACE(tabelle.toStdString());
        EXPECT_EQ(leseAusblendmarken(firma, tabelle), QList<bool>(felder, false));
        QList<bool> marken(felder, false);
        marken[0] = marken[2] = marken[felder - 1] = true;
        schreibeAusblendmarken(firma, tabelle, marken);
        EXPECT_EQ(leseAusblendmarken(firma, tabelle), marken);
        EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM %1").arg(tabelle)).toInt(), felder);
        schreibeAusblendmarken(firma, tabelle, QList<bool>(felder, false));
        EXPECT_EQ(wert(QStringLiteral("SELECT sum(Ausblenden) FROM %1").arg(tabelle)).toInt(), 0);
    }
    firma.execute("UPDATE KundenAusbl_Tabelle SET Ausblenden = 2 WHERE rowid = (SELECT min(rowid) FROM "
                  "KundenAusbl_Tabelle)");
    EXPECT_FALSE(leseAusblendmarken(firma, "KundenAusbl_Tabelle").front());
}

TEST_F(Ausblenddaten, FehlgeschlagenesSchreibenLaesstDieAltenMarken)
{
    QList<bool> marken(37, false);
    marken[5] = true;
    schreibeAusblendmarken(firma, "KundenAusbl_Tabelle", marken);
    // A trigger that refuses the tenth row makes the write fail half-way.
    firma.execute(
        "CREATE TEMP TRIGGER zehnte BEFORE INSERT ON KundenAusbl_Tabelle WHEN (SELECT count(*) FROM "
        "KundenAusbl_Tabelle) >= 9 BEGIN SELECT RAISE(ABORT, 'voll'); END");
    EXPECT_THROW(schreibeAusblendmarken(firma, "KundenAusbl_Tabelle", QList<bool>(37, true)), db::DbError);
    EXPECT_EQ(leseAusblendmarken(firma, "KundenAusbl_Tabelle"), marken);
}

using Freifelddaten = FirmenDbTest;

struct BeschriftungsFall {
    int position;
    const char* text;
    const char* gespeichert;
};

void PrintTo(const BeschriftungsFall& fall, std::ostream* out)
{
    *out << fall.position << " '" << fall.text << "'";
}

class GespeicherteBeschriftung : public ::testing::TestWithParam<BeschriftungsFall>
{
};

TEST_P(GespeicherteBeschriftung, LeereBeschriftungWirdLeerMitPosition)
{
    EXPECT_EQ(gespeicherteFreifeldBeschriftung(GetParam().position, QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().gespeichert));
}

INSTANTIATE_TEST_SUITE_P(Faelle, GespeicherteBeschriftung,
                         ::testing::Values(BeschriftungsFall{0, "", "Leer1:"},
                                           BeschriftungsFall{7, "", "Leer8:"},
                                           BeschriftungsFall{2, "Branche:", "Branche:"},
                                           BeschriftungsFall{4, " ", " "}));

// Captions are read in table order, a Null one as empty; a tenth row is error 9, a missing table 3078.
TEST_F(Freifelddaten, LesenInTabellenreihenfolgeMitGrenzen)
{
    firma.execute("DELETE FROM Freifeld_Tabelle1");
    firma.execute(
        "INSERT INTO Freifeld_Tabelle1 (rowid, Freifeld) VALUES (7, 'Dritte:'), (2, 'Erste:'), (5, NULL)");
    EXPECT_EQ(kunden::leseFreifelder(firma, "freifeld_tabelle1"), (QStringList{"Erste:", "", "Dritte:"}));
    firma.execute("DELETE FROM Freifeld_Tabelle1");
    EXPECT_EQ(kunden::leseFreifelder(firma, "Freifeld_Tabelle1"), QStringList());
    for (int zeile = 1; zeile <= 9; ++zeile)
        firma.execute("INSERT INTO Freifeld_Tabelle1 (Freifeld) VALUES (?)",
                      {QStringLiteral("F%1:").arg(zeile)});
    EXPECT_EQ(kunden::leseFreifelder(firma, "Freifeld_Tabelle1").size(), 9);
    firma.execute("INSERT INTO Freifeld_Tabelle1 (Freifeld) VALUES ('Zehnte:')");
    try {
        kunden::leseFreifelder(firma, "Freifeld_Tabelle1");
        ADD_FAILURE() << "expected error 9";
    } catch (const runtime::RuntimeError& fehler) {
        EXPECT_EQ(fehler.number(), runtime::runtime_err::SubscriptOutOfRange);
    }
    try {
        kunden::leseFreifelder(firma, "Keine_Tabelle");
        ADD_FAILURE() << "expected error 3078";
    } catch (const db::DbError& fehler) {
        EXPECT_EQ(fehler.number(), db::err::TableNotFound);
    }
}

TEST_F(Freifelddaten, SchreibtZeileFuerZeileUndLaesstDieUebrigen)
{
    const QString tabelle = customerKind().captionTable;
    const QStringList vorher = kunden::leseFreifelder(firma, tabelle);
    ASSERT_EQ(vorher.size(), 8);
    schreibeFreifelder(firma, tabelle, {"Zusatz A:", "", "Branche:", "Größe:", "", "", "Termin:"});
    const QStringList danach = kunden::leseFreifelder(firma, tabelle);
    EXPECT_EQ(danach.mid(0, 7),
              (QStringList{"Zusatz A:", "Leer2:", "Branche:", "Größe:", "Leer5:", "Leer6:", "Termin:"}));
    EXPECT_EQ(danach[7], vorher[7]);
}

TEST_F(Freifelddaten, ZuWenigeZeilenLassenDieTabelleUnveraendert)
{
    const QString tabelle = customerKind().captionTable;
    firma.execute(QStringLiteral("DELETE FROM %1 WHERE rowid > 3").arg(tabelle));
    const QStringList vorher = kunden::leseFreifelder(firma, tabelle);
    try {
        schreibeFreifelder(firma, tabelle, {"a:", "b:", "c:", "d:"});
        ADD_FAILURE() << "expected error 3021";
    } catch (const db::DbError& fehler) {
        EXPECT_EQ(fehler.number(), db::err::NoCurrentRecord);
    }
    EXPECT_EQ(kunden::leseFreifelder(firma, tabelle), vorher);
}

} // namespace
} // namespace zv::test
