// The counters of quotes and invoices as two programs on one firm file save documents: the number
// offered to both goes to the first save, the other gets the next free one, and a program killed
// between the document's row and its counter leaves neither.
#include "belege_fixture.h"

#include "app/state/nummernzaehler.h"
#include "documents/store/arbeitstabelle.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zv::belege
{
namespace
{

class BelegZaehler : public Belege
{
  protected:
    qint64 zaehler(zaehler::Zaehler z)
    {
        return scalar("SELECT " + zaehler::feldname(z) + " FROM Version_Tabelle").toLongLong();
    }
    QStringList nummern()
    {
        return rows(QStringLiteral("SELECT Rechnungsnummer FROM Rechnung_Tabelle ORDER BY Rechnungsnummer"));
    }
};

// One program's new document of `art` with one position, saved under the number of `kopf` (or the
// next free one) on `verbindung`; its number, or "abgelehnt".
QString speichere(db::Database& verbindung, int art, const Position& position, const Belegkopf& kopf)
{
    int naechste = 1;
    speicherePosition(verbindung, position, Platzierung::Anhaengen, 0, naechste);
    Belegauftrag auftrag;
    auftrag.art = art;
    auftrag.kundennummer = QStringLiteral("K1");
    const auto ergebnis = speichereBeleg(verbindung, auftrag, kopf, QStringLiteral("EUR"));
    leereArbeitstabelle(verbindung);
    const auto* gespeichert = std::get_if<Gespeichert>(&ergebnis);
    return gespeichert ? gespeichert->nummer : QStringLiteral("abgelehnt");
}

QString angebot(const db::Database& verbindung, zaehler::Zaehler z)
{
    return QString::number(*zaehler::stand(verbindung, z));
}

TEST_F(BelegZaehler, TwoProgramsOfferedTheSameNumberSaveTwoDocumentsAndTheCounterStandsPastBoth)
{
    db::Database zweites = db::Database::open(firmenDB().path());
    const struct {
        int art;
        zaehler::Zaehler zaehler;
        const char* erstes;
    } faelle[] = {{1, zaehler::Zaehler::Angebot, "100000"}, {2, zaehler::Zaehler::Rechnung, "400000"}};
    QStringList erwartet;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.art);
        const QString hier = angebot(firmenDB(), fall.zaehler);
        const QString dort = angebot(zweites, fall.zaehler);
        EXPECT_EQ(hier, QLatin1String(fall.erstes));
        EXPECT_EQ(dort, hier);
        EXPECT_EQ(speichere(zweites, fall.art, stamm("A", "1"), kopf(dort)), hier);
        const QString naechste = QString::number(hier.toLongLong() + 1);
        EXPECT_EQ(speichere(firmenDB(), fall.art, stamm("B", "1"), kopf(hier)), naechste);
        EXPECT_EQ(zaehler(fall.zaehler), hier.toLongLong() + 2);
        erwartet << hier << naechste;
    }
    EXPECT_EQ(nummern(), erwartet);
}

void brichAb(sqlite3_context*, int, sqlite3_value**)
{
    ::_exit(0);
}

// In a child process: a program saves a new invoice under the number offered and is killed as the
// counter is moved, after the document's row and positions were written and before the commit.
// Exit code 0 for the kill, anything else when it got past it.
int speichereUndStirb(const QString& pfad, const Position& position, const Belegkopf& kopf)
{
    try {
        db::Database verbindung = db::Database::open(pfad);
        sqlite3_create_function(verbindung.handle(), "zv_abbruch", 0, SQLITE_UTF8, nullptr, &brichAb, nullptr,
                                nullptr);
        verbindung.execute(
            QStringLiteral("CREATE TEMP TRIGGER abbruch AFTER UPDATE OF AktRechnNummer ON "
                           "main.Version_Tabelle WHEN new.AktRechnNummer <> old.AktRechnNummer "
                           "BEGIN SELECT zv_abbruch(); END"));
        speichere(verbindung, 2, position, kopf);
        return 2;
    } catch (...) {
        return 3;
    }
}

TEST_F(BelegZaehler, AProgramKilledBetweenTheDocumentsRowAndItsCounterLeavesNoNumberTwiceAndNoneSkipped)
{
    db::Database zweites = db::Database::open(firmenDB().path());
    QStringList gespeichert;
    for (int runde = 0; runde < 2; ++runde) {
        const Position position = stamm("A", "1");
        const Belegkopf getoetet = kopf(angebot(firmenDB(), zaehler::Zaehler::Rechnung));
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0)
            ::_exit(speichereUndStirb(firmenDB().path(), position, getoetet));
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the save was not killed";
        // Neither the document nor the counter's step is left: the next program takes that number.
        EXPECT_EQ(nummern(), gespeichert);
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Gesamt_Bestell_Tabelle")).toInt(), runde);
        gespeichert << speichere(zweites, 2, position, kopf(angebot(zweites, zaehler::Zaehler::Rechnung)));
    }
    EXPECT_EQ(gespeichert, (QStringList{QStringLiteral("400000"), QStringLiteral("400001")}));
    EXPECT_EQ(zaehler(zaehler::Zaehler::Rechnung), 400002);
    EXPECT_EQ(scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

} // namespace
} // namespace zv::belege
