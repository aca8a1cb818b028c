/*
 * Checks Kopiere_Tabelle by copying tables from foreign sources into the firm database and
 * comparing the stored rows as text. The sources these tests write themselves are made through
 * db::Database in an inner block, so that the file is closed before openForeignSource reads it.
 * One test takes its source from a ready Jet file instead. The expectations read back by rowid,
 * because the order of the copied rows is checked along with their values.
 */
#include "exchange/migration/kopiere_tabelle.h"
#include "platform/db/database/database.h"
#include "platform/foreign/foreign_table.h"
#include "platform/foreign/open_source.h"
#include "schema/firm_database.h"
#include "support/firm_fixture.h"

namespace zv::exchange
{
namespace
{

class KopiereTabelleTest : public test::FirmTest
{
  protected:
    // A firm file whose Ust_Tabelle holds `zeilen` rates, read through the foreign reader.
    std::unique_ptr<foreign::ForeignSource> quelleMitSteuersaetzen(int zeilen)
    {
        // The inner block below ends the life of the writing database, so the foreign reader opens
        // a finished file that nobody else holds.
        const QString pfad = folder.file(QStringLiteral("Quelle.mdb"));
        {
            db::Database quelle = schema::createFirmDatabase(pfad);
            // A new firm file brings default rates of its own; without this delete a source asked
            // for with 0 rows would still hold some.
            quelle.execute("DELETE FROM Ust_Tabelle");
            // Row k gets the number k and a Steuersatz of NULL, so the copy has to keep NULL apart
            // from the 0 that the first row holds in In_Hundert.
            for (int k = 0; k < zeilen; ++k)
                quelle.execute(
                    "INSERT INTO Ust_Tabelle (Bezeichnung, Steuersatz, In_Hundert) VALUES (?, NULL, ?)",
                    {QStringLiteral("Satz %1").arg(k), k});
        }
        return foreign::openForeignSource(foreign::SourceKind::Database, pfad);
    }
};

// The new database's two default rates and the emptying variant decide what stays beside the
// source's rows.
struct Leerungsfall {
    Leerung leerung;
    int quellzeilen;
    // One string per row, the columns joined by "|" and NULL written as "<null>", in the order of
    // rowid.
    QStringList erwartet;
};

class EmptyingVariants : public KopiereTabelleTest, public ::testing::WithParamInterface<Leerungsfall>
{
};

TEST_P(EmptyingVariants, KeepOrRemoveTheDefaultRows)
{
    const Leerungsfall& fall = GetParam();
    const auto quelle = quelleMitSteuersaetzen(fall.quellzeilen);

    Kopiere_Tabelle(*quelle, firmenDB(), "Ust_Tabelle", fall.leerung);

    EXPECT_EQ(rows("SELECT Bezeichnung, Steuersatz, In_Hundert FROM Ust_Tabelle ORDER BY rowid"),
              fall.erwartet);
}

const QStringList standard = {"steuerfrei|0,00|0", "nur Steuer|100,00|0"};
const QStringList kopiert = {"Satz 0|<null>|0", "Satz 1|<null>|1"};

// With 0 source rows, ZuerstGeleert leaves an empty table while GeleertWennQuelleZeilenHat keeps
// the two defaults; with 2 source rows both leave just the copies. NichtGeleert puts the copies
// behind the defaults, which makes four rows.
INSTANTIATE_TEST_SUITE_P(Varianten, EmptyingVariants,
                         ::testing::Values(Leerungsfall{Leerung::ZuerstGeleert, 0, {}},
                                           Leerungsfall{Leerung::ZuerstGeleert, 2, kopiert},
                                           Leerungsfall{Leerung::GeleertWennQuelleZeilenHat, 0, standard},
                                           Leerungsfall{Leerung::GeleertWennQuelleZeilenHat, 2, kopiert},
                                           Leerungsfall{Leerung::NichtGeleert, 0, standard},
                                           Leerungsfall{Leerung::NichtGeleert, 2, standard + kopiert}));

TEST_F(KopiereTabelleTest, ASourceFieldBeyondTheTargetFailsOnlyWhereItHoldsAValue)
{
    const QString pfad = folder.file(QStringLiteral("Breit.mdb"));
    {
        db::Database quelle = db::Database::create(pfad);
        // Extra exists in the source alone. The first row holds NULL there and can be stored, the
        // second holds a value that has no place in the target.
        quelle.createTable({"Anrede_Tabelle",
                            {{"Anrede", db::FieldType::Text, 18}, {"Extra", db::FieldType::Text, 10}},
                            {}});
        quelle.execute("INSERT INTO Anrede_Tabelle VALUES ('Herr', NULL), ('Frau', 'zuviel')");
    }
    const auto importDB = foreign::openForeignSource(foreign::SourceKind::Database, pfad);

    try {
        Kopiere_Tabelle(*importDB, firmenDB(), "Anrede_Tabelle", Leerung::NichtGeleert);
        // FAIL leaves the test here, so a copy that raises nothing is reported as that and not as
        // a difference in the rows below.
        FAIL() << "copied a value into a field the target lacks";
    } catch (const db::DbError& fehler) {
        EXPECT_EQ(fehler.number(), 3265);
    }
    // The row stored before the error stays: the copy does not take back its own work, so a caller
    // who wants all or nothing has to see to that.
    EXPECT_EQ(rows("SELECT Anrede FROM Anrede_Tabelle"), QStringList{"Herr"});
}

// Rows of a numbered table, many more than one insert stores, with or without a number taken twice:
// every row before the refused one is stored, in its order, and the refusal is the database's.
struct Nummernfall {
    const char* label;
    int zeilen;
    // Has to be greater than 3, because the row takes over the number of row 3, which must already
    // be stored when it comes.
    int doppelt; // the row whose number an earlier row has, -1 for none
};

class ManyRows : public KopiereTabelleTest, public ::testing::WithParamInterface<Nummernfall>
{
};

TEST_P(ManyRows, AreStoredInTheirOrderUpToARefusedOne)
{
    const Nummernfall& fall = GetParam();
    // The target's index is unique; the source table below has the same fields but no index,
    // otherwise it could not take the repeated number itself.
    const db::TableDef tabelle{"Nummern_Tabelle",
                               {{"Nummer", db::FieldType::Text, 10}, {"Wert", db::FieldType::Long, 0}},
                               {{"Nummer_Index", "Nummer", true}}};
    const QString pfad = folder.file(QStringLiteral("Nummern.mdb"));
    {
        db::Database quelle = db::Database::create(pfad);
        quelle.createTable(
            {"Nummern_Tabelle", {{"Nummer", db::FieldType::Text, 10}, {"Wert", db::FieldType::Long, 0}}, {}});
        // One transaction around the inserts spares SQLite a commit for each of up to 1001 rows;
        // it has to be committed before the block closes the file.
        db::Transaction fuellen(quelle);
        // With doppelt = 10, row 10 is written as N3 with the value 10 and so meets row 3, which
        // is N3 with the value 3. With -1 no k matches and the numbers stay distinct.
        for (int k = 0; k < fall.zeilen; ++k)
            quelle.execute("INSERT INTO Nummern_Tabelle VALUES (?, ?)",
                           {QStringLiteral("N%1").arg(k == fall.doppelt ? 3 : k), k});
        fuellen.commit();
    }
    firmenDB().createTable(tabelle);
    const auto importDB = foreign::openForeignSource(foreign::SourceKind::Database, pfad);

    // Stays 0 when the copy raises no DbError, which is what the cases without a repeated number
    // expect.
    int fehler = 0;
    try {
        Kopiere_Tabelle(*importDB, firmenDB(), "Nummern_Tabelle", Leerung::NichtGeleert);
    } catch (const db::DbError& e) {
        fehler = e.number();
    }

    // The index of the refused row is also the count of rows before it: doppelt = 700 leaves rows
    // 0 to 699. Without a repeated number all rows are expected.
    const int gespeichert = fall.doppelt < 0 ? fall.zeilen : fall.doppelt;
    EXPECT_EQ(fehler, fall.doppelt < 0 ? 0 : 3022);
    QStringList erwartet;
    for (int k = 0; k < gespeichert; ++k)
        erwartet << QStringLiteral("N%1|%2").arg(k).arg(k);
    EXPECT_EQ(rows("SELECT Nummer, Wert FROM Nummern_Tabelle ORDER BY rowid"), erwartet);
}

// The repeated number comes early, in the middle and at the very end: with 1001 rows the index
// 1000 is the last row, so 1000 rows have to be stored before the error.
INSTANTIATE_TEST_SUITE_P(Faelle, ManyRows,
                         ::testing::Values(Nummernfall{"all_of_an_uneven_count", 1001, -1},
                                           Nummernfall{"refused_in_the_first_insert", 300, 10},
                                           Nummernfall{"refused_in_a_later_insert", 1001, 700},
                                           Nummernfall{"refused_in_the_last_rows", 1001, 1000}),
                         [](const ::testing::TestParamInfo<Nummernfall>& info) {
                             // The label becomes part of the test's name, for which GoogleTest
                             // takes letters, digits and underscores and no name twice.
                             return std::string(info.param.label);
                         });

// The Jet path: the customers of the Jet 3 file nwind.mdb into a table of the same fields.
TEST_F(KopiereTabelleTest, CopiesTheCustomersOfAJetFileValueForValueInTheirOrder)
{
    const auto nwind = foreign::openForeignSource(foreign::SourceKind::Database,
                                                  QStringLiteral(ZV_FOREIGN_DATA "/jet/nwind.mdb"));
    db::TableDef customers{"Customers", {}, {}};
    const auto quelle = nwind->openTable("Customers");
    // The target is built from the source's own field list, so names and order agree. Text for
    // each field keeps a postal code such as 05021 with its leading zero.
    for (const foreign::ForeignField& feld : quelle->fields())
        customers.fields.push_back({feld.name, db::FieldType::Text, feld.size});
    firmenDB().createTable(customers);

    Kopiere_Tabelle(*nwind, firmenDB(), "Customers", Leerung::ZuerstGeleert);

    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Customers").toInt(), 91);
    // SELECT * returns the fields in the order they were created, which is the source's. The
    // accented letters of the second row also check the conversion of the file's characters.
    const QStringList ersteZwei = rows("SELECT * FROM Customers ORDER BY rowid LIMIT 2");
    EXPECT_EQ(ersteZwei.value(0), "ALFKI|Alfreds Futterkiste|Maria Anders|Sales Representative|Obere Str. 57|"
                                  "Berlin|<null>|12209|Germany|030-0074321|030-0076545");
    EXPECT_EQ(ersteZwei.value(1),
              "ANATR|Ana Trujillo Emparedados y helados|Ana Trujillo|Owner|"
              "Avda. de la Constitución 2222|México D.F.|<null>|05021|Mexico|(5) 555-4729|"
              "(5) 555-3745");
}

} // namespace
} // namespace zv::exchange
