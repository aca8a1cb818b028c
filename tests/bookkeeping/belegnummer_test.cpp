#include "app/state/global_state.h"
#include "bookkeeping/store/belegnummer.h"
#include "bookkeeping/store/buchung.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "support/firm_fixture.h"
#include "zweites_programm.h"

#include <QSet>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zv::kasse
{
namespace
{

class BelegnummerTest : public test::FirmTest
{
  protected:
    void setzeZaehler(const QVariant& wert)
    {
        execute(QStringLiteral("DELETE FROM Belegnummer_Tabelle"));
        execute(QStringLiteral("INSERT INTO Belegnummer_Tabelle (Anfangsbelegnummer) VALUES (?)"), {wert});
    }
    qint64 zaehler()
    {
        return scalar(QStringLiteral("SELECT Anfangsbelegnummer FROM Belegnummer_Tabelle")).toLongLong();
    }

    // The voucher numbers stored in the year files of `jahre`.
    QStringList belegnummern(std::initializer_list<int> jahre)
    {
        QStringList nummern;
        for (const int jahr : jahre) {
            Kassenbuchjahr offen(G().DB_Pfad);
            offen.oeffne(jahr);
            for (const db::Row& zeile : offen.datenbank().query(
                     QStringLiteral("SELECT Belegnummer FROM EinAus_Tabelle ORDER BY Ident_Nr")))
                nummern << zeile.value(0).toString();
        }
        return nummern;
    }
};

TEST_F(BelegnummerTest, TheOfferedNumberMovesTheCounterInTheSaveAndATypedOneLeavesIt)
{
    Programm programm(G().DB_Pfad);
    programm.jahr.oeffne(2017);
    EXPECT_EQ(programm.biete(), QString()); // a new firm: no row, no number
    EXPECT_EQ(programm.bucheNeu(QStringLiteral("A-1")), QStringLiteral("A-1"));

    setzeZaehler(anfangsbelegnummerDerEingabe(QStringLiteral("000123")));
    EXPECT_EQ(programm.biete(), QStringLiteral("123"));
    EXPECT_EQ(programm.bucheNeu(QStringLiteral("123a")), QStringLiteral("123a"));
    EXPECT_EQ(zaehler(), 123);
    EXPECT_EQ(programm.bucheNeu(QStringLiteral("123")), QStringLiteral("123"));
    EXPECT_EQ(zaehler(), 124); // stored with the booking
    EXPECT_EQ(programm.bucheAngebot(), QStringLiteral("124"));

    setzeZaehler(999999999999999.0);
    EXPECT_EQ(programm.bucheAngebot(), QStringLiteral("999999999999999"));
    EXPECT_EQ(programm.biete(), QStringLiteral("1"));

    EXPECT_TRUE(anfangsbelegnummerDerEingabe(QStringLiteral("   ")).isNull());
    setzeZaehler(0);
    EXPECT_EQ(programm.biete(), QString());
    EXPECT_EQ(programm.bucheNeu(QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(zaehler(), 0);
}

TEST_F(BelegnummerTest, TwoProgramsBookingInTwoYearsOrOneAfterTheOtherInOneNeverShareANumber)
{
    setzeZaehler(1000);
    Programm eins(G().DB_Pfad);
    Programm zwei(G().DB_Pfad);
    eins.jahr.oeffne(2017);
    zwei.jahr.oeffne(2018);
    QStringList vergeben;
    for (int runde = 0; runde < 10; ++runde) {
        // Both are offered the same number before either saves.
        eins.biete();
        zwei.biete();
        vergeben << eins.bucheNeu(eins.angeboten) << zwei.bucheNeu(zwei.angeboten);
    }
    EXPECT_EQ(zaehler(), 1020);

    // The same year is refused at once while the other program holds it.
    try {
        zwei.jahr.oeffne(2017);
        ADD_FAILURE() << "the year held by the other program was opened";
    } catch (const db::DbError& fehler) {
        EXPECT_EQ(fehler.number(), db::err::DatabaseLocked);
        EXPECT_EQ(fehler.text(), jahrGesperrtMeldung(eins.jahr.pfad()));
    }
    EXPECT_EQ(zwei.jahr.jahr(), 2018);
    // One after the other in the same year, each offered its number while the other held the year.
    for (int runde = 0; runde < 5; ++runde) {
        Programm& jetzt = runde % 2 == 0 ? zwei : eins;
        Programm& vorher = runde % 2 == 0 ? eins : zwei;
        jetzt.biete();
        vergeben << vorher.bucheAngebot();
        vorher.jahr.KonDBClose();
        jetzt.jahr.oeffne(2017);
        vergeben << jetzt.bucheNeu(jetzt.angeboten);
    }
    eins.jahr.KonDBClose();
    zwei.jahr.KonDBClose();
    EXPECT_EQ(zaehler(), 1030);
    const QStringList gespeichert = belegnummern({2017, 2018});
    EXPECT_EQ(gespeichert.size(), 30);
    EXPECT_EQ(QSet<QString>(gespeichert.begin(), gespeichert.end()).size(), 30);
    EXPECT_EQ(QSet<QString>(vergeben.begin(), vergeben.end()),
              QSet<QString>(gespeichert.begin(), gespeichert.end()));
}

// Where a save is killed: right after one of its writes, or as it commits.
enum class Abbruch { NachDemZaehler, NachDerBuchung, BeimCommit };

void brichAb(sqlite3_context*, int, sqlite3_value**)
{
    ::_exit(0);
}

int brichBeimCommitAb(void*)
{
    ::_exit(0);
}

// In a child process: a program opens the year, starts a save of a new booking with the offered
// number and is killed at `wo`. Exit code 0 for the kill, anything else when it got past it.
int bucheUndStirb(const QString& firmenPfad, Abbruch wo)
{
    try {
        Programm programm(firmenPfad);
        programm.jahr.oeffne(2017);
        programm.jahr.verbindeFirma();
        sqlite3* verbindung = programm.jahr.datenbank().handle();
        sqlite3_create_function(verbindung, "zv_abbruch", 0, SQLITE_UTF8, nullptr, &brichAb, nullptr,
                                nullptr);
        if (wo == Abbruch::NachDemZaehler)
            programm.jahr.datenbank().execute(
                QStringLiteral("CREATE TEMP TRIGGER abbruch AFTER UPDATE ON firma.Belegnummer_Tabelle "
                               "BEGIN SELECT zv_abbruch(); END"));
        if (wo == Abbruch::NachDerBuchung)
            programm.jahr.datenbank().execute(
                QStringLiteral("CREATE TEMP TRIGGER abbruch AFTER INSERT ON main.EinAus_Tabelle "
                               "BEGIN SELECT zv_abbruch(); END"));
        programm.biete();
        if (wo == Abbruch::BeimCommit)
            sqlite3_commit_hook(verbindung, &brichBeimCommitAb, nullptr);
        programm.bucheNeu(programm.angeboten);
        return 2;
    } catch (...) {
        return 3;
    }
}

TEST_F(BelegnummerTest, ASaveKilledAtAnyOfItsWritesLeavesTheNextBookingAFreshNumber)
{
    setzeZaehler(1000);
    int gebucht = 0;
    for (const Abbruch wo : {Abbruch::NachDemZaehler, Abbruch::NachDerBuchung, Abbruch::BeimCommit}) {
        for (int runde = 0; runde < 2; ++runde) {
            const pid_t kind = ::fork();
            ASSERT_GE(kind, 0);
            if (kind == 0)
                ::_exit(bucheUndStirb(G().DB_Pfad, wo));
            int status = 0;
            ASSERT_EQ(::waitpid(kind, &status, 0), kind);
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the save was not killed at " << int(wo);

            // The next program finds the files as they were before the killed save, and books on.
            Programm weiter(G().DB_Pfad);
            weiter.jahr.oeffne(2017);
            EXPECT_EQ(weiter.jahr.anzahlBuchungen(), gebucht);
            weiter.bucheAngebot();
            ++gebucht;
        }
    }
    const QStringList gespeichert = belegnummern({2017});
    EXPECT_EQ(gespeichert.size(), gebucht);
    EXPECT_EQ(QSet<QString>(gespeichert.begin(), gespeichert.end()).size(), gebucht);
    EXPECT_EQ(zaehler(), 1000 + gebucht);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

} // namespace
} // namespace zv::kasse
