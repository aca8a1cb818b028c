#include "exchange/migration/kopiere_angehaengt.h"
#include "exchange/migration/kopiere_tabelle.h"
#include "exchange/migration/zeilenregeln.h"
#include "platform/db/core/sql_name.h"
#include "platform/db/database/database.h"
#include "platform/foreign/open_source.h"
#include "schema/firm_database.h"
#include "support/firm_fixture.h"

#include <QDate>

namespace zv::exchange
{
namespace
{

// A firm file of ours as the source, with the texts of its tables left as a hand or an older build
// may have left them (empty texts, bytes that are no UTF-8, blobs): the copy within SQLite must
// store every cell as the row-by-row copy stores it.
class KopiereAngehaengtTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        // A name with the characters an address must spell out.
        quellpfad = folder.file(QStringLiteral("Altes Jahr #1 100%? Bäcker.mdb"));
        quelle.emplace(schema::createFirmDatabase(quellpfad));
        // The triggers that store an empty text as Null: a file of an older build had none.
        for (const QVariant& name : spalte(*quelle, "SELECT name FROM sqlite_master WHERE type = 'trigger'"))
            quelle->execute(QStringLiteral("DROP TRIGGER ") + db::quotedName(name.toString()));
    }

    static QVariantList spalte(db::Database& db, const QString& sql)
    {
        QVariantList werte;
        for (const db::Row& zeile : db.query(sql))
            werte << zeile.value(0);
        return werte;
    }

    std::unique_ptr<foreign::ForeignSource> oeffneQuelle()
    {
        quelle.reset();
        return foreign::openForeignSource(foreign::SourceKind::Database, quellpfad);
    }

    // Every cell of a table with its storage type, row by row in their order.
    static QStringList zellen(db::Database& db, const QString& tabelle)
    {
        QStringList spalten;
        for (const QVariant& feld :
             spalte(db, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(tabelle)))
            spalten << QStringLiteral("typeof(%1) || ':' || quote(%1)").arg(db::quotedName(feld.toString()));
        QStringList zeilen;
        for (const db::Row& zeile :
             db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                          .arg(spalten.join(QStringLiteral(" || '|' || ")), db::quotedName(tabelle))))
            zeilen << zeile.value(0).toString();
        return zeilen;
    }

    QString quellpfad;
    std::optional<db::Database> quelle;
};

struct Blockfall {
    const char* tabelle;
    Zielausdruecke ausdruecke;
    void (*zeilenweise)(Blockumgebung&, const QString&, Leerung);
};

void nachPositionKopieren(Blockumgebung& u, const QString& tabelle, Leerung leerung)
{
    Kopiere_Tabelle(u.importDB, u.firmenDB, tabelle, leerung);
}

TEST_F(KopiereAngehaengtTest, StoresEveryCellAsTheRowByRowCopyDoes)
{
    // Names with quotes, empty texts, bytes that are no UTF-8 (a lone byte, a byte-order mark, a
    // noncharacter, an encoded surrogate), a zero byte, a four-byte character, blobs (one empty),
    // dates as stored, without a time, in another shape and no date at all, amounts as text and
    // numbers, a blocking flag left Null.
    quelle->execute(
        "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Zusatz, Strasse, Ort, Datum, "
        "LBestellung, Rabatt1, Bemerkung, Statist1, Kunde_Sperren) VALUES "
        "('K1', 'O''Brien \"Eck\"', 'Jörg', NULL, 'Weg 1', 'Köln', '2020-01-02 03:04:05', '2021-02-03', "
        "'3,50', 'zwei' || char(10) || 'Zeilen', 1.5, NULL), "
        "('K2', '', '', CAST(X'41FF42' AS TEXT), CAST(X'EFBBBF41' AS TEXT), CAST(X'41EFBFBF' AS TEXT), "
        "'kein Datum', '', '', '', -0.1, 1), "
        "('K3', CAST(X'41EDA08042' AS TEXT), CAST(X'410042' AS TEXT), X'0001FF', X'', 'Ort 😀', "
        "'2020-13-45 00:00:00', '2019-06-30T12:00:00', '12,5', NULL, 1e300, 0)");
    quelle->execute(
        "INSERT INTO Rechnung_Tabelle (VendrakArt, Rechnungsnummer, Rechnungsdatum, R_SortDatum, "
        "SummeNetto, Name_Firma) VALUES (1, 'R1', '2017-03-05 00:00:00', 0, '1.234,56', 'A''B'), "
        "(1, 'R2', NULL, 123, '', ''), (2, 'R3', '2018-12-31', NULL, '0,10', CAST(X'C3' AS TEXT)), "
        "(2, 'R4', '2019-01-01T08:00:00', 5, '-5,00', NULL)");
    quelle->execute(
        "INSERT INTO Gesamt_Bestell_Tabelle (Bestellnummer, Bezeichnung, Menge, Einzelpreis, "
        "Positionsnummer, Rechnungsnummer) VALUES ('A1', 'Schraube \"M4\"', '2', '2,50', 1, 'R1'), "
        "('A2', '', NULL, '', 2, 'R1'), (NULL, CAST(X'FE' AS TEXT), '1,5', X'00', 3, 'R3')");
    const auto importDB = oeffneQuelle();
    db::Database zeilenweise = schema::createFirmDatabase(folder.file(QStringLiteral("Zeilenweise.mdb")));
    QStringList bericht;
    Blockumgebung umgebung{*importDB, zeilenweise, {}, bericht};
    const Blockfall faelle[] = {{"Kunden_Tabelle", kundenAusdruecke, kopiereKunden},
                                {"Rechnung_Tabelle", rechnungsAusdruecke, kopiereRechnungen},
                                {"Gesamt_Bestell_Tabelle", nachPosition, nachPositionKopieren}};
    {
        const Quellanhang anhang(*importDB, firmenDB());
        for (const Blockfall& fall : faelle) {
            const QString tabelle = QString::fromUtf8(fall.tabelle);
            const Zieltabelle ziel(firmenDB(), tabelle);
            EXPECT_TRUE(kopiereAngehaengt(*importDB, *importDB->openTable(tabelle), firmenDB(), ziel,
                                          fall.ausdruecke, {}))
                << fall.tabelle;
        }
    }
    for (const Blockfall& fall : faelle) {
        const QString tabelle = QString::fromUtf8(fall.tabelle);
        fall.zeilenweise(umgebung, tabelle, Leerung::NichtGeleert);
        const QStringList erwartet = zellen(zeilenweise, tabelle);
        EXPECT_FALSE(erwartet.isEmpty()) << fall.tabelle;
        EXPECT_EQ(zellen(firmenDB(), tabelle), erwartet) << fall.tabelle;
    }
    // The source is no longer attached once the run is over.
    EXPECT_EQ(scalar("SELECT count(*) FROM pragma_database_list WHERE name = 'zv_quelle'").toInt(), 0);
}

TEST_F(KopiereAngehaengtTest, ADocumentDateThatIsNoDateIsLeftToTheRowByRowCopy)
{
    quelle->execute("INSERT INTO Rechnung_Tabelle (VendrakArt, Rechnungsnummer, Rechnungsdatum) VALUES "
                    "(1, 'R1', '2017-03-05 00:00:00'), (1, 'R2', 'kein Datum')");
    const auto importDB = oeffneQuelle();
    const Quellanhang anhang(*importDB, firmenDB());
    const Zieltabelle ziel(firmenDB(), QStringLiteral("Rechnung_Tabelle"));

    EXPECT_FALSE(kopiereAngehaengt(*importDB, *importDB->openTable(QStringLiteral("Rechnung_Tabelle")),
                                   firmenDB(), ziel, rechnungsAusdruecke, {}));
    EXPECT_EQ(scalar("SELECT count(*) FROM Rechnung_Tabelle").toInt(), 0);
}

TEST_F(KopiereAngehaengtTest, WhatTheStepBetweenThrowsEndsTheCopyAndLeavesTheTargetAsItWas)
{
    quelle->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                    "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) SELECT 'K' || i, 'Kunde' FROM n");
    const auto importDB = oeffneQuelle();
    const Quellanhang anhang(*importDB, firmenDB());
    const Zieltabelle ziel(firmenDB(), QStringLiteral("Kunden_Tabelle"));
    struct Abbruch {
    };
    int schritte = 0;

    EXPECT_THROW(kopiereAngehaengt(*importDB, *importDB->openTable(QStringLiteral("Kunden_Tabelle")),
                                   firmenDB(), ziel, kundenAusdruecke,
                                   [&schritte] {
                                       if (++schritte == 2)
                                           throw Abbruch{};
                                   }),
                 Abbruch);
    EXPECT_EQ(schritte, 2);
    EXPECT_EQ(scalar("SELECT count(*) FROM Kunden_Tabelle").toInt(), 0);
}

TEST_F(KopiereAngehaengtTest, WithoutTheSourceAttachedNothingIsCopied)
{
    quelle->execute("INSERT INTO Gesamt_Bestell_Tabelle (Bestellnummer) VALUES ('A1')");
    const auto importDB = oeffneQuelle();
    const Zieltabelle ziel(firmenDB(), QStringLiteral("Gesamt_Bestell_Tabelle"));

    EXPECT_FALSE(kopiereAngehaengt(*importDB, *importDB->openTable(QStringLiteral("Gesamt_Bestell_Tabelle")),
                                   firmenDB(), ziel, nachPosition, {}));
    EXPECT_EQ(scalar("SELECT count(*) FROM Gesamt_Bestell_Tabelle").toInt(), 0);
}

} // namespace
} // namespace zv::exchange
