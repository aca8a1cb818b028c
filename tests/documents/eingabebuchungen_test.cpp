// The stock of an entry in hand against a program stopped at any moment: after the next opening of
// the firm file, each article's stock is its start less the stored documents' quantities.
#include "belege_fixture.h"

#include "app/firm_database_commands.h"
#include "app/state/global_state.h"
#include "documents/documents_registration.h"
#include "documents/store/arbeitstabelle.h"
#include "documents/store/beleg_abbrechen.h"
#include "documents/store/eingabebuchungen.h"
#include "support/held_firm_file.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zv::belege
{
namespace
{

Position artikel(const QString& nummer, const QString& menge)
{
    Stammeingabe e;
    e.felder[0] = nummer;
    e.felder[3] = menge;
    e.felder[11] = QStringLiteral("10");
    e.felder[12] = QStringLiteral("19");
    return std::get<Position>(erfasseStammartikel(e, Preismodus{}));
}

Belegkopf belegkopf()
{
    Belegkopf k;
    k.rechnungsdatum = QStringLiteral("17.12.2026");
    k.nummer = QStringLiteral("500");
    k.anschrift = {"Muster GmbH", "Weg 1", "", "24103 Kiel"};
    return k;
}

Belegauftrag auftrag(const QString& nummer = {}, bool bearbeiten = false)
{
    Belegauftrag a;
    a.art = 2;
    a.kundennummer = QStringLiteral("K1");
    a.nummer = nummer;
    a.bearbeiten = bearbeiten;
    return a;
}

// One program's work on the file, step by step as the editor takes them, each its own unit of
// work: a new entry (A × 3 and B × 2 added, A changed to 4, B deleted) stored as document 500
// (A × 4); then 500 opened for editing and A changed to 1; that edit cancelled; 500 duplicated.
struct Eingabe {
    db::Database& db;
    int naechste = 1;
    QString gespeichert;

    void schritt(int nummer)
    {
        switch (nummer) {
        case 1:
            speicherePosition(db, artikel("A", "3"), Platzierung::Anhaengen, 0, naechste);
            break;
        case 2:
            speicherePosition(db, artikel("B", "2"), Platzierung::Anhaengen, 0, naechste);
            break;
        case 3:
            speicherePosition(db, artikel("A", "4"), Platzierung::Ersetzen, 1, naechste);
            break;
        case 4:
            loeschePosition(db, 2);
            break;
        case 5:
            gespeichert = std::get<Gespeichert>(speichereBeleg(db, auftrag(), belegkopf(), "EUR")).nummer;
            leereArbeitstabelle(db);
            break;
        case 6:
            ladeZumBearbeiten(db, gespeichert);
            speicherePosition(db, artikel("A", "1"), Platzierung::Ersetzen, 1, naechste);
            break;
        case 7:
            brichBelegAb(db, auftrag(gespeichert, true));
            leereArbeitstabelle(db);
            break;
        case 8:
            (void)ladeAlsDuplikat(db, gespeichert);
            break;
        }
    }
};
constexpr int Schritte = 8;

// A second program on the firm file that takes the first `schritte` steps and then waits to be
// stopped.
pid_t starteZweitesProgramm(const QString& pfad, int schritte)
{
    int bereit[2];
    if (::pipe(bereit) != 0)
        return -1;
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(bereit[0]);
        char zeichen = 'x';
        try {
            db::Database db = db::Database::open(pfad);
            Eingabe eingabe{db, 1, {}};
            for (int n = 1; n <= schritte; ++n)
                eingabe.schritt(n);
        } catch (...) {
            zeichen = 'f';
        }
        if (::write(bereit[1], &zeichen, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(bereit[1]);
    char zeichen = 0;
    const bool gestartet = kind > 0 && ::read(bereit[0], &zeichen, 1) == 1 && zeichen == 'x';
    ::close(bereit[0]);
    if (!gestartet && kind > 0) {
        ::kill(kind, SIGKILL);
        ::waitpid(kind, nullptr, 0);
        return -1;
    }
    return kind;
}

struct Stopp {
    int schritte;
    QStringList laufend; // stock of A and B while the program runs
    QStringList danach;  // after it was killed and the file opened again
    int belege;          // stored documents
};

void PrintTo(const Stopp& stopp, std::ostream* os)
{
    *os << "killed after " << stopp.schritte << " steps";
}

class Eingabebuchungen : public Belege, public ::testing::WithParamInterface<Stopp>
{
  protected:
    void SetUp() override
    {
        Belege::SetUp();
        registerDocumentWindows();
    }

    QStringList bestaende()
    {
        return rows("SELECT Bestellnummer, AktBestand FROM Artikel_Tabelle ORDER BY 1");
    }
};

TEST_P(Eingabebuchungen, AKilledProgramsEntryGivesItsStockBackAtTheNextOpening)
{
    const Stopp& stopp = GetParam();
    const pid_t kind = starteZweitesProgramm(G().DB_Pfad, stopp.schritte);
    ASSERT_GT(kind, 0);
    EXPECT_EQ(bestaende(), stopp.laufend);
    // What a running program took stays taken, whoever opens the file.
    oeffneFirmendatenbank(G().DB_Pfad);
    EXPECT_EQ(bestaende(), stopp.laufend);

    // Killed, and not yet collected by its parent: its process number still stands.
    ASSERT_EQ(::kill(kind, SIGKILL), 0);
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, id_t(kind), &info, WEXITED | WNOWAIT), 0);
    oeffneFirmendatenbank(G().DB_Pfad);
    ::waitpid(kind, nullptr, 0);
    EXPECT_EQ(bestaende(), stopp.danach);
    EXPECT_EQ(scalar("SELECT count(*) FROM Rechnung_Tabelle").toInt(), stopp.belege);
    EXPECT_EQ(scalar("SELECT coalesce(sum(Menge), 0) FROM Gesamt_Bestell_Tabelle").toInt(), 4 * stopp.belege);

    // Given back once only.
    oeffneFirmendatenbank(G().DB_Pfad);
    EXPECT_EQ(bestaende(), stopp.danach);
}

const QStringList Anfang = {"A|10", "B|5"};
const QStringList MitBeleg = {"A|6", "B|5"};

INSTANTIATE_TEST_SUITE_P(NachJedemSchritt, Eingabebuchungen,
                         ::testing::Values(Stopp{0, Anfang, Anfang, 0}, Stopp{1, {"A|7", "B|5"}, Anfang, 0},
                                           Stopp{2, {"A|7", "B|3"}, Anfang, 0},
                                           Stopp{3, {"A|6", "B|3"}, Anfang, 0}, Stopp{4, MitBeleg, Anfang, 0},
                                           Stopp{5, MitBeleg, MitBeleg, 1},
                                           Stopp{6, {"A|9", "B|5"}, MitBeleg, 1},
                                           Stopp{7, MitBeleg, MitBeleg, 1},
                                           Stopp{8, {"A|2", "B|5"}, MitBeleg, 1}));

// An opening while another program writes the firm file waits a few seconds, opens the firm and says
// that the stock of the stopped program is given back at the next opening; that opening does it.
TEST_F(Eingabebuchungen, AnOpeningWhileAnotherProgramWritesSaysThatTheStockIsGivenBackNextTime)
{
    const pid_t kind = starteZweitesProgramm(G().DB_Pfad, 2);
    ASSERT_GT(kind, 0);
    ASSERT_EQ(::kill(kind, SIGKILL), 0);
    ::waitpid(kind, nullptr, 0);
    const QStringList genommen = {"A|7", "B|3"};
    EXPECT_EQ(bestaende(), genommen);
    {
        test::AnotherProgramWrites anderes(G().DB_Pfad);
        oeffneFirmendatenbank(G().DB_Pfad);
        EXPECT_EQ(anderes.waits(), std::vector<int>{3000});
        EXPECT_TRUE(anderes.underTheHourglass());
    }
    EXPECT_TRUE(G().DB_Offen);
    EXPECT_EQ(
        meldungen(),
        QStringList{QStringLiteral(
                        "Ein anderes Programm schreibt gerade in die Datei '%1'. Die Datenbank ist geöffnet, "
                        "aber diese Arbeit beim Öffnen ist nicht getan; das Programm holt sie beim nächsten "
                        "Öffnen nach:\n- den Lagerbestand abgebrochener Belegeingaben zurückbuchen")
                        .arg(G().DB_Pfad)});
    EXPECT_EQ(bestaende(), genommen);

    oeffneFirmendatenbank(G().DB_Pfad);
    EXPECT_EQ(meldungen().size(), 1);
    EXPECT_EQ(bestaende(), Anfang);
}

// Within one program: saving and cancelling leave no record behind, so an opening changes nothing.
TEST_F(Eingabebuchungen, StoredAndCancelledEntriesLeaveNothingToGiveBack)
{
    Eingabe eingabe{firmenDB(), 1, {}};
    for (int n = 1; n <= Schritte; ++n)
        eingabe.schritt(n);
    brichBelegAb(firmenDB(), auftrag());
    EXPECT_EQ(bestaende(), MitBeleg);
    EXPECT_EQ(scalar("SELECT count(*) FROM zv_Eingabebuchungen").toInt(), 0);
    EXPECT_EQ(gibVerwaisteEingabebuchungenZurueck(firmenDB()), 0);
}

TEST(Programmkennung, NamesThisProgramAsRunningAndAnEndedOneAsNot)
{
    EXPECT_TRUE(programmLaeuft(programmkennung()));
    const QStringList teile = programmkennung().split('|');
    ASSERT_EQ(teile.size(), 3);
    EXPECT_FALSE(programmLaeuft(teile[0] + "|" + teile[1] + "|1")); // the number taken by a later program
    EXPECT_TRUE(programmLaeuft("anderer-rechner|1|1"));             // cannot be told from here
    EXPECT_FALSE(programmLaeuft(teile[0] + "|keine Zahl|1"));
}

} // namespace
} // namespace zv::belege
