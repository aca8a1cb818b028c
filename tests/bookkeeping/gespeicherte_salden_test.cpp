#include "app/state/global_state.h"
#include "bookkeeping/store/buchung.h"
#include "bookkeeping/store/gespeicherte_salden.h"
#include "bookkeeping/store/kassen_datei.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "bookkeeping/store/kontostand.h"
#include "bookkeeping/store/umbuchung.h"
#include "platform/format/conversion_error.h"
#include "platform/format/format_mask.h"
#include "support/firm_fixture.h"

#include <QFile>
#include <functional>
#include <sqlite3.h>

namespace zv::kasse
{
namespace
{

class GespeicherteSaldenTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        test::FirmTest::SetUp();
        jahr = Kassenbuchjahr(G().DB_Pfad);
    }

    QString pfad() const { return kassenDateiPfad(G().DB_Pfad, 2017); }

    // A new year 2017 with four bookings: 100,00 income at "Kasse", 30,10 expense at bank 0, 0,10
    // and 2.675 (as another program may store it; 2,68 to the cent) income at "Sonstiges".
    void beginneJahr()
    {
        jahr.KonDBClose();
        QFile::remove(pfad());
        jahr.oeffne(2017);
        schreibeNeueBuchung(jahr.datenbank(), buchung(5, "E", "100"));
        schreibeNeueBuchung(jahr.datenbank(), buchung(0, "A", "30,10"));
        schreibeNeueBuchung(jahr.datenbank(), buchung(6, "E", "0,10"));
        jahr.datenbank().execute(
            QStringLiteral("INSERT INTO EinAus_Tabelle (Betrag, Kasse_Bank, Ein_Aus, Sort_Datum1, Ident_Nr) "
                           "VALUES (2.675, 6, 'E', 20170301, 4)"));
    }

    static Buchung buchung(int platz, const char* einAus, const char* betrag)
    {
        Buchung b;
        b.Belegdatum = QStringLiteral("01.03.2017");
        b.Afa_Konto = 4400;
        b.Betrag = format::Decimal::fromText(QString::fromUtf8(betrag));
        b.Kasse_Bank = platz;
        b.Ein_Aus = QString::fromUtf8(einAus);
        b.Sort_Datum1 = 20170301;
        b.Sort_Datum2 = 20170301;
        return b;
    }

    static QStringList texte(const std::array<format::Decimal, 7>& salden)
    {
        QStringList liste;
        for (const format::Decimal& saldo : salden)
            liste << format::Format(saldo, QStringLiteral("#,##0.00"));
        return liste;
    }

    // The balances as the cash book shows them; none for a year without bookings.
    QStringList angezeigt()
    {
        const auto salden = Berechne_Kontostand(jahr.datenbank());
        return salden ? texte(*salden) : QStringList();
    }

    // The balances the year file keeps, with its changes; "nicht gespeichert" when it keeps none.
    QStringList gespeichert()
    {
        const auto stand = gespeicherteSalden(jahr.datenbank());
        if (!stand)
            return {QStringLiteral("nicht gespeichert")};
        return stand->buchungen == 0 ? QStringList() : texte(stand->salden);
    }

    // The changes the year file keeps beside its kept sums.
    int anzahlAenderungen()
    {
        return jahr.datenbank().scalar(QStringLiteral("SELECT count(*) FROM zvx_kassenbewegung")).toInt();
    }

    // Another program (or an older version) writing the year file while the cash book has it closed.
    void schreibtFremd(const QStringList& anweisungen)
    {
        jahr.KonDBClose();
        db::Database fremd = db::Database::open(pfad());
        for (const QString& sql : anweisungen)
            fremd.execute(sql);
    }

    // What an older version, which keeps no balances, leaves of them: nothing.
    static QStringList ohneSalden()
    {
        return {QStringLiteral("DROP TRIGGER zvx_kassenbewegung_neu"),
                QStringLiteral("DROP TRIGGER zvx_kassenbewegung_weg"),
                QStringLiteral("DROP TRIGGER zvx_kassenbewegung_geaendert"),
                QStringLiteral("DROP TABLE zvx_kassenstand"),
                QStringLiteral("DROP TABLE zvx_kassenbewegung")};
    }

    Kassenbuchjahr jahr{QString()}; // on the test's firm from SetUp
};

TEST_F(GespeicherteSaldenTest, KeptBalancesStayExactAfterEveryKindOfWrite)
{
    using Schreiben = std::function<void()>;
    struct Fall {
        const char* was;
        Schreiben schreibe;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"nichts geschrieben", [] {}, {"-30,10", "0,00", "0,00", "0,00", "0,00", "100,00", "2,78"}},
        {"neue Buchung",
         [this] { schreibeNeueBuchung(jahr.datenbank(), buchung(5, "A", "19,99")); },
         {"-30,10", "0,00", "0,00", "0,00", "0,00", "80,01", "2,78"}},
        {"Buchung geändert: Ort und Betrag",
         [this] { schreibeGeaenderteBuchung(jahr.datenbank(), 1, buchung(1, "E", "50")); },
         {"-30,10", "50,00", "0,00", "0,00", "0,00", "0,00", "2,78"}},
        {"Buchung geändert: Einnahme wird Ausgabe",
         [this] {
             jahr.datenbank().execute(
                 QStringLiteral("UPDATE EinAus_Tabelle SET Ein_Aus = 'A' WHERE Ident_Nr = 3"));
         },
         {"-30,10", "0,00", "0,00", "0,00", "0,00", "100,00", "2,58"}},
        {"Buchung geändert: nur der Empfänger",
         [this] { jahr.datenbank().execute(QStringLiteral("UPDATE EinAus_Tabelle SET Empf_Vendr = 'Neu'")); },
         {"-30,10", "0,00", "0,00", "0,00", "0,00", "100,00", "2,78"}},
        {"Buchung gelöscht",
         [this] {
             jahr.datenbank().execute(QStringLiteral("DELETE FROM EinAus_Tabelle WHERE Ident_Nr = 2"));
         },
         {"0,00", "0,00", "0,00", "0,00", "0,00", "100,00", "2,78"}},
        {"alle Buchungen gelöscht", [this] { loescheAlleBuchungenDesJahres(jahr.datenbank()); }, {}},
        {"Umbuchung",
         [this] {
             const Umbuchungsformular f{
                 liesDatum(QStringLiteral("5.3"), 2017), QString(), 1360, QStringLiteral("Geldtransit"),
                 liesBetrag(QStringLiteral("25,50")),    5,         0};
             ASSERT_FALSE(Umbuchung(jahr.datenbank(), f, 2017, QDate(2017, 6, 30)).ablehnung.has_value());
         },
         {"-4,60", "0,00", "0,00", "0,00", "0,00", "74,50", "2,78"}},
        {"anderes Programm bucht",
         [this] {
             schreibtFremd(
                 {QStringLiteral("INSERT INTO EinAus_Tabelle (Betrag, Kasse_Bank, Ein_Aus, Ident_Nr) "
                                 "VALUES (7, 2, 'E', 9)")});
         },
         {"-30,10", "0,00", "7,00", "0,00", "0,00", "100,00", "2,78"}},
        {"ältere Version ohne gespeicherte Salden bucht",
         [this] {
             schreibtFremd(ohneSalden() +
                           QStringList{QStringLiteral("INSERT INTO EinAus_Tabelle (Betrag, Kasse_Bank, "
                                                      "Ein_Aus, Ident_Nr) VALUES (1, 3, 'A', 9)")});
         },
         {"-30,10", "0,00", "0,00", "-1,00", "0,00", "100,00", "2,78"}},
        {"anderes Programm löscht ohne einen der Auslöser",
         [this] {
             schreibtFremd({QStringLiteral("DROP TRIGGER zvx_kassenbewegung_weg"),
                            QStringLiteral("DELETE FROM EinAus_Tabelle WHERE Ident_Nr = 2")});
         },
         {"0,00", "0,00", "0,00", "0,00", "0,00", "100,00", "2,78"}},
        // REPLACE deletes the row it replaces without its delete trigger: the count tells.
        {"anderes Programm ersetzt eine Buchung",
         [this] {
             schreibtFremd({QStringLiteral(
                 "INSERT OR REPLACE INTO EinAus_Tabelle (Betrag, Kasse_Bank, Ein_Aus, Ident_Nr) "
                 "VALUES (40, 5, 'E', 1)")});
         },
         {"-30,10", "0,00", "0,00", "0,00", "0,00", "40,00", "2,78"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        beginneJahr();
        fall.schreibe();
        if (!jahr.offen())
            jahr.oeffne(2017);
        EXPECT_EQ(angezeigt(), fall.erwartet);
        EXPECT_EQ(gespeichert(), fall.erwartet);
        // The next opening finds them true and writes nothing: the few changes stay beside the sums.
        const int aenderungen = anzahlAenderungen();
        jahr.KonDBClose();
        jahr.oeffne(2017);
        EXPECT_EQ(sqlite3_total_changes64(jahr.datenbank().handle()), 0);
        EXPECT_EQ(anzahlAenderungen(), aenderungen);
        EXPECT_EQ(gespeichert(), fall.erwartet);
        EXPECT_EQ(angezeigt(), fall.erwartet);
    }
}

// The opening folds the changes into the kept sums once there are many of them, and before that
// reads them beside the sums without writing the file; the balances are the same either way.
TEST_F(GespeicherteSaldenTest, TheOpeningFoldsTheChangesOnceThereAreMany)
{
    struct Fall {
        const char* was;
        int aenderungen; // the four bookings of the year and new bookings of 1,00 at "Kasse"
        bool gefaltet;
    };
    const Fall faelle[] = {
        {"eine zu wenig", int(FaltenAbAenderungen) - 1, false},
        {"genug", int(FaltenAbAenderungen), true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        beginneJahr();
        jahr.datenbank().execute(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO EinAus_Tabelle (Betrag, Kasse_Bank, Ein_Aus, Ident_Nr) "
                           "SELECT 1, 5, 'E', 100 + i FROM n"),
            {fall.aenderungen - 4});
        ASSERT_EQ(anzahlAenderungen(), fall.aenderungen);
        const QStringList erwartet{
            "-30,10",
            "0,00",
            "0,00",
            "0,00",
            "0,00",
            format::Format(format::Decimal::fromText(QStringLiteral("100")) +
                               format::Decimal::fromText(QString::number(fall.aenderungen - 4)),
                           QStringLiteral("#,##0.00")),
            "2,78"};
        jahr.KonDBClose();
        jahr.oeffne(2017);
        EXPECT_EQ(sqlite3_total_changes64(jahr.datenbank().handle()) > 0, fall.gefaltet);
        EXPECT_EQ(anzahlAenderungen(), fall.gefaltet ? 0 : fall.aenderungen);
        EXPECT_EQ(gespeichert(), erwartet);
        EXPECT_EQ(angezeigt(), erwartet);
    }
}

// A year file that keeps no balances opened for the cash book: it keeps none until its bookings are
// summed, a step at a time, and whatever is written between two steps counts as it stands, so the
// balances the file keeps at the end are those of its bookings.
TEST_F(GespeicherteSaldenTest, BalancesBuiltStepByStepCountEveryWriteBetweenTheSteps)
{
    struct Fall {
        const char* was;
        int schritte; // the steps of one booking each before the write
        std::function<void()> schreibe;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"nichts geschrieben", 2, [] {}, {"-30,10", "0,00", "0,00", "0,00", "0,00", "100,00", "2,78"}},
        {"neue Buchung",
         2,
         [this] { schreibeNeueBuchung(jahr.datenbank(), buchung(5, "A", "19,99")); },
         {"-30,10", "0,00", "0,00", "0,00", "0,00", "80,01", "2,78"}},
        {"summierte Buchung geändert",
         2,
         [this] { schreibeGeaenderteBuchung(jahr.datenbank(), 1, buchung(1, "E", "50")); },
         {"-30,10", "50,00", "0,00", "0,00", "0,00", "0,00", "2,78"}},
        {"noch nicht summierte Buchung geändert",
         1,
         [this] {
             jahr.datenbank().execute(
                 QStringLiteral("UPDATE EinAus_Tabelle SET Ein_Aus = 'A' WHERE Ident_Nr = 3"));
         },
         {"-30,10", "0,00", "0,00", "0,00", "0,00", "100,00", "2,58"}},
        {"summierte Buchung gelöscht",
         3,
         [this] {
             jahr.datenbank().execute(QStringLiteral("DELETE FROM EinAus_Tabelle WHERE Ident_Nr = 2"));
         },
         {"0,00", "0,00", "0,00", "0,00", "0,00", "100,00", "2,78"}},
        {"Entrümpeln",
         2,
         [this] { jahr.entruempeln(); },
         {"-30,10", "0,00", "0,00", "0,00", "0,00", "100,00", "2,78"}},
        {"alle Buchungen gelöscht", 2, [this] { loescheAlleBuchungenDesJahres(jahr.datenbank()); }, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        jahr = Kassenbuchjahr(G().DB_Pfad);
        beginneJahr();
        schreibtFremd(ohneSalden());
        jahr = Kassenbuchjahr(G().DB_Pfad, Saldenpflege::Schrittweise);
        jahr.oeffne(2017);
        ASSERT_TRUE(jahr.saldenFolgen());
        for (int schritt = 0; schritt < fall.schritte; ++schritt)
            ASSERT_FALSE(jahr.baueSaldenWeiter(1));
        // Meanwhile the file keeps none, and the balances are summed from the bookings.
        EXPECT_EQ(gespeichert(), QStringList{"nicht gespeichert"});
        EXPECT_EQ(angezeigt(), (QStringList{"-30,10", "0,00", "0,00", "0,00", "0,00", "100,00", "2,78"}));
        fall.schreibe();
        int schritte = 0;
        while (!jahr.baueSaldenWeiter(1))
            ASSERT_LT(++schritte, 10);
        EXPECT_FALSE(jahr.saldenFolgen());
        EXPECT_EQ(gespeichert(), fall.erwartet);
        EXPECT_EQ(angezeigt(), fall.erwartet);
        // The next opening finds them kept and true.
        jahr.KonDBClose();
        jahr.oeffne(2017);
        EXPECT_FALSE(jahr.saldenFolgen());
        EXPECT_EQ(gespeichert(), fall.erwartet);
    }
}

// A year whose amounts cannot be summed keeps no balances; the cash book sums them itself and
// reports the error as before.
TEST_F(GespeicherteSaldenTest, AYearThatCannotBeSummedKeepsNoBalances)
{
    beginneJahr();
    schreibtFremd({QStringLiteral("DROP TABLE zvx_kassenstand"),
                   QStringLiteral("PRAGMA ignore_check_constraints = ON"),
                   QStringLiteral("UPDATE EinAus_Tabelle SET Betrag = 'zwölf' WHERE Ident_Nr = 1")});
    jahr.oeffne(2017);
    EXPECT_EQ(gespeichert(), QStringList{"nicht gespeichert"});
    EXPECT_FALSE(jahr.datenbank().tableExists(QStringLiteral("zvx_kassenbewegung")));
    EXPECT_THROW(Berechne_Kontostand(jahr.datenbank()), format::ConversionError);
}

} // namespace
} // namespace zv::kasse
