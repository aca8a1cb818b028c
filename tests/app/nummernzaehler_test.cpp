#include "app/state/nummernzaehler.h"

#include "platform/db/core/db_error.h"
#include "platform/runtime/runtime_error.h"
#include "support/firm_fixture.h"

#include <QSet>
#include <functional>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zv::zaehler
{
namespace
{

// A firm file and a second program's connection to it; rows that take numbers go into a table
// with a unique key, as documents, supplier orders and customers do.
class Nummernzaehler : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        execute(QStringLiteral("CREATE TABLE Probe_Tabelle (Nummer TEXT)"));
        execute(QStringLiteral("CREATE UNIQUE INDEX Probe_Index ON Probe_Tabelle (Nummer)"));
        zweites.emplace(db::Database::open(firmenDB().path()));
    }
    void TearDown() override
    {
        zweites.reset();
        FirmTest::TearDown();
    }

    qint64 zaehler(Zaehler z)
    {
        return scalar("SELECT " + feldname(z) + " FROM Version_Tabelle").toLongLong();
    }
    QStringList nummern() { return rows(QStringLiteral("SELECT Nummer FROM Probe_Tabelle ORDER BY rowid")); }

    std::optional<db::Database> zweites;
};

// A save of a document or a supplier order as the store does it: the row under the number offered
// or, while that is taken, the next one, and the counter moved on, in one transaction.
QString speichereBeleg(db::Database& verbindung, Zaehler z, const QString& angeboten)
{
    db::Transaction transaktion(verbindung);
    qint64 nummer = angeboten.toLongLong();
    while (
        verbindung
            .scalar(QStringLiteral("SELECT 1 FROM Probe_Tabelle WHERE Nummer = ?"), {QString::number(nummer)})
            .isValid())
        ++nummer;
    verbindung.execute(QStringLiteral("INSERT INTO Probe_Tabelle (Nummer) VALUES (?)"),
                       {QString::number(nummer)});
    rueckeVor(verbindung, z, QString::number(nummer));
    transaktion.commit();
    return QString::number(nummer);
}

TEST_F(Nummernzaehler, TwoProgramsOfferedTheSameDocumentNumberStoreTwoNumbersOneAfterTheOther)
{
    const struct {
        Zaehler zaehler;
        qint64 start; // a new firm's counter
    } faelle[] = {{Zaehler::Angebot, 100000}, {Zaehler::Rechnung, 400000}, {Zaehler::LftBestellung, 700000}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(feldname(fall.zaehler).toStdString());
        execute(QStringLiteral("DELETE FROM Probe_Tabelle"));
        ASSERT_EQ(stand(firmenDB(), fall.zaehler), fall.start);
        for (int runde = 0; runde < 3; ++runde) {
            // Both are offered the counter before either saves.
            const QString erstesAngebot = QString::number(*stand(firmenDB(), fall.zaehler));
            const QString zweitesAngebot = QString::number(*stand(*zweites, fall.zaehler));
            speichereBeleg(*zweites, fall.zaehler, zweitesAngebot);
            speichereBeleg(firmenDB(), fall.zaehler, erstesAngebot);
        }
        QStringList erwartet;
        for (int i = 0; i < 6; ++i)
            erwartet << QString::number(fall.start + i);
        EXPECT_EQ(nummern(), erwartet);
        EXPECT_EQ(zaehler(fall.zaehler), fall.start + 6);
    }
    // A number typed below the counter leaves it; one above moves it past.
    speichereBeleg(firmenDB(), Zaehler::Rechnung, QStringLiteral("17"));
    EXPECT_EQ(zaehler(Zaehler::Rechnung), 400006);
    speichereBeleg(*zweites, Zaehler::Rechnung, QStringLiteral("400100"));
    EXPECT_EQ(zaehler(Zaehler::Rechnung), 400101);
    speichereBeleg(firmenDB(), Zaehler::Rechnung, QStringLiteral("A-7")); // no number: stays
    EXPECT_EQ(zaehler(Zaehler::Rechnung), 400101);
}

TEST_F(Nummernzaehler, OrderConfirmationsAndDeliveryNotesOfTwoProgramsSkipOnlyTheNumbersDocumentsCarry)
{
    const struct {
        Zaehler zaehler;
        const char* belegfeld;
        qint64 start;
    } faelle[] = {{Zaehler::Auftragsbestaetigung, "VendrakbestNummer", 200000},
                  {Zaehler::Lieferschein, "Lieferscheinnummer", 300000}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.belegfeld);
        // A document that already carries the counter's second number (typed in an older version).
        execute(QStringLiteral("INSERT INTO Rechnung_Tabelle (Rechnungsnummer, %1) VALUES (?, ?)")
                    .arg(QLatin1String(fall.belegfeld)),
                {QStringLiteral("X%1").arg(fall.start), QString::number(fall.start + 1)});
        QList<std::int32_t> vergeben;
        for (int runde = 0; runde < 3; ++runde) {
            vergeben << vergibFreieNummer(*zweites, fall.zaehler);
            vergeben << vergibFreieNummer(firmenDB(), fall.zaehler);
        }
        const QList<std::int32_t> erwartet = {std::int32_t(fall.start),     std::int32_t(fall.start + 2),
                                              std::int32_t(fall.start + 3), std::int32_t(fall.start + 4),
                                              std::int32_t(fall.start + 5), std::int32_t(fall.start + 6)};
        EXPECT_EQ(vergeben, erwartet);
        EXPECT_EQ(zaehler(fall.zaehler), fall.start + 7);
    }
}

TEST_F(Nummernzaehler, TwoProgramsAddingCustomersRaiseTheCounterOncePerCustomerStored)
{
    // A customer's save: the row under the number offered and the counter raised, in one transaction;
    // a number taken meanwhile refuses the row and leaves the counter.
    const auto speichereKunde = [](db::Database& verbindung, const QString& nummer) {
        db::Transaction transaktion(verbindung);
        erhoehe(verbindung, Zaehler::Kunde);
        verbindung.execute(QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer) VALUES (?)"), {nummer});
        transaktion.commit();
    };
    const QString erstesAngebot = QString::number(*stand(firmenDB(), Zaehler::Kunde));
    const QString zweitesAngebot = QString::number(*stand(*zweites, Zaehler::Kunde));
    EXPECT_EQ(zweitesAngebot, QStringLiteral("500000"));
    speichereKunde(*zweites, zweitesAngebot);
    try {
        speichereKunde(firmenDB(), erstesAngebot);
        ADD_FAILURE() << "the number taken meanwhile was stored twice";
    } catch (const db::DbError& fehler) {
        EXPECT_EQ(fehler.number(), db::err::DuplicateKey);
    }
    EXPECT_EQ(zaehler(Zaehler::Kunde), 500001);
    speichereKunde(firmenDB(), QString::number(*stand(firmenDB(), Zaehler::Kunde)));
    speichereKunde(*zweites, QStringLiteral("K-1")); // typed: the counter moves all the same
    EXPECT_EQ(rows(QStringLiteral("SELECT Kundennummer FROM Kunden_Tabelle ORDER BY Kundennummer")),
              (QStringList{QStringLiteral("500000"), QStringLiteral("500001"), QStringLiteral("K-1")}));
    EXPECT_EQ(zaehler(Zaehler::Kunde), 500003);
    execute(QStringLiteral("UPDATE Version_Tabelle SET AktKundenNummer = NULL"));
    erhoehe(firmenDB(), Zaehler::Kunde);
    EXPECT_EQ(stand(firmenDB(), Zaehler::Kunde), std::nullopt);
}

TEST_F(Nummernzaehler, TheNumberRangeWindowSetsTheSevenCountersAndLeavesTheRestOfTheRow)
{
    setzeNummernkreise(*zweites, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(rows(QStringLiteral("SELECT Version, AktAngebotNummer, AktVendrakbestNummer, AktLieferNummer, "
                                  "AktRechnNummer, AktGutschriftNummer, AktBestellNummer, AktKundenNummer, "
                                  "AktLftNummer, AktLftBestellnummer FROM Version_Tabelle")),
              QStringList{QStringLiteral("240|1|2|3|4|1|1|5|6|7")});
    // The other program's next document takes the number set there.
    EXPECT_EQ(
        speichereBeleg(firmenDB(), Zaehler::Rechnung, QString::number(*stand(firmenDB(), Zaehler::Rechnung))),
        QStringLiteral("4"));
    EXPECT_EQ(zaehler(Zaehler::Rechnung), 5);
    execute(QStringLiteral("DELETE FROM Version_Tabelle"));
    for (const auto& schritt : std::vector<std::function<void()>>{
             [this] {
                 setzeNummernkreise(firmenDB(), {1, 2, 3, 4, 5, 6, 7});
             },
             [this] { rueckeVor(firmenDB(), Zaehler::Rechnung, QStringLiteral("5")); },
             [this] { vergibFreieNummer(firmenDB(), Zaehler::Lieferschein); }}) {
        try {
            schritt();
            ADD_FAILURE() << "a counter without its row";
        } catch (const db::DbError& fehler) {
            EXPECT_EQ(fehler.number(), db::err::NoCurrentRecord);
        }
    }
}

void brichAb(sqlite3_context*, int, sqlite3_value**)
{
    ::_exit(0);
}

// Where a save is killed: as the counter is written after the row, or after both before the commit.
enum class Abbruch { BeimZaehler, VorDemCommit };

// In a child process: a program writes a document's row under the counter's number and dies at
// `wo`, before its commit. Exit code 0 for the kill, anything else when it got past it.
int speichereUndStirb(const QString& pfad, Abbruch wo)
{
    try {
        db::Database verbindung = db::Database::open(pfad);
        sqlite3_create_function(verbindung.handle(), "zv_abbruch", 0, SQLITE_UTF8, nullptr, &brichAb, nullptr,
                                nullptr);
        if (wo == Abbruch::BeimZaehler)
            verbindung.execute(QStringLiteral("CREATE TEMP TRIGGER abbruch AFTER UPDATE OF AktRechnNummer ON "
                                              "main.Version_Tabelle WHEN new.AktRechnNummer <> "
                                              "old.AktRechnNummer BEGIN SELECT zv_abbruch(); END"));
        const QString angeboten = QString::number(*stand(verbindung, Zaehler::Rechnung));
        db::Transaction transaktion(verbindung);
        verbindung.execute(QStringLiteral("INSERT INTO Probe_Tabelle (Nummer) VALUES (?)"), {angeboten});
        rueckeVor(verbindung, Zaehler::Rechnung, angeboten);
        if (wo == Abbruch::VorDemCommit)
            ::_exit(0); // the connection goes with the process, its transaction never committed
        transaktion.commit();
        return 2;
    } catch (...) {
        return 3;
    }
}

TEST_F(Nummernzaehler, AProgramKilledBetweenTheDocumentsRowAndItsCounterLeavesNoNumberTwiceAndNoneSkipped)
{
    QStringList gespeichert;
    for (const Abbruch wo : {Abbruch::BeimZaehler, Abbruch::VorDemCommit, Abbruch::BeimZaehler}) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0)
            ::_exit(speichereUndStirb(firmenDB().path(), wo));
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the save was not killed at " << int(wo);
        // Neither the row nor the counter's step is left; the next program takes the same number.
        EXPECT_EQ(nummern(), gespeichert);
        gespeichert << speichereBeleg(*zweites, Zaehler::Rechnung,
                                      QString::number(*stand(*zweites, Zaehler::Rechnung)));
    }
    EXPECT_EQ(gespeichert,
              (QStringList{QStringLiteral("400000"), QStringLiteral("400001"), QStringLiteral("400002")}));
    EXPECT_EQ(zaehler(Zaehler::Rechnung), 400003);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

} // namespace
} // namespace zv::zaehler
