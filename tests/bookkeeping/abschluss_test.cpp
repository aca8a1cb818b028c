#include "app/state/global_state.h"
#include "bookkeeping/store/abschlussbuchungen.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/db/core/db_error.h"
#include "support/firm_fixture.h"

namespace zv::kasse
{
namespace
{

const QDate Lauf(2025, 1, 10);

// Answers of a run: the answers to the questions in order, the place (nothing: cancelled).
struct Antworten {
    explicit Antworten(QList<bool> antworten, std::optional<int> platz = 5)
        : fragen(std::move(antworten)), ort(platz)
    {
    }
    QList<bool> fragen;
    std::optional<int> ort;
    QStringList gefragt;
    QStringList gemeldet;
    QList<bool> neinVorgaben;

    Abschlussdialog dialog()
    {
        return {.frage =
                    [this](const QString& frage, bool neinVorgabe) {
                        gefragt << frage;
                        neinVorgaben << neinVorgabe;
                        return fragen.isEmpty() ? false : fragen.takeFirst();
                    },
                .ortWaehlen = [this] { return ort; },
                .melde = [this](const QString& text) { gemeldet << text; }};
    }
};

class AbschlussTest : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        test::FirmTest::SetUp();
        jahr = Kassenbuchjahr(G().DB_Pfad);
        jahr.oeffne(2024);
    }
    db::Database& jahresDB() { return jahr.datenbank(); }
    void anlage(const QString& name, const QVariant& konto, const QString& datum, const QString& wert,
                const QStringList& betraege)
    {
        execute("INSERT INTO Anlagen_Tabelle (Bezeichnung, Afa_Konto, Anschaffungsdatum, Anschaffungswert, "
                "Anlagenummer) VALUES (?, ?, ?, ?, (SELECT COALESCE(MAX(Anlagenummer), 0) + 1 FROM "
                "Anlagen_Tabelle))",
                {name, konto, datum, wert});
        for (int k = 0; k < betraege.size(); ++k)
            execute(QStringLiteral("UPDATE Anlagen_Tabelle SET Betrag_%1Jahr = ? WHERE Bezeichnung = ?")
                        .arg(k + 1),
                    {betraege[k].isEmpty() ? QVariant() : QVariant(betraege[k]), name});
    }
    void buchung(int identNr, const QVariant& konto, double betrag, const QVariant& mwst,
                 const QString& einAus)
    {
        jahresDB().execute(
            "INSERT INTO EinAus_Tabelle (Belegdatum, Afa_Konto, Betrag, Mwst, Ein_Aus, Kasse_Bank, "
            "Sort_Datum1, Sort_Datum2, Ident_Nr) VALUES ('01.03.2024', ?, ?, ?, ?, 5, 20240301, "
            "20240301, ?)",
            {konto, betrag, mwst, einAus, identNr});
    }
    void konto(int nummer, const QString& name, const QString& art, const QVariant& privat,
               const QVariant& nichtAb = {})
    {
        execute(
            "INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, EA_Konto, Privatanteil, NichtAbziehbar) "
            "VALUES (?, ?, ?, ?, ?)",
            {nummer, name, art, privat, nichtAb});
    }
    // The target account of the firm data (the firm's one row is made when it has none yet).
    void ziel(const char* feld, const QVariant& konto)
    {
        if (scalar("SELECT COUNT(*) FROM Firmendaten_Tabelle").toInt() == 0)
            execute("INSERT INTO Firmendaten_Tabelle (F_Firma) VALUES ('Muster GmbH')");
        execute(QStringLiteral("UPDATE Firmendaten_Tabelle SET %1 = ?").arg(QString::fromLatin1(feld)),
                {konto});
    }
    QStringList gebucht(const QString& wo = QStringLiteral("Belegdatum = '31.12.2024'"))
    {
        QStringList zeilen;
        for (const db::Row& r : jahresDB().query("SELECT Ident_Nr, Belegdatum, Belegnummer, Afa_Konto, "
                                                 "Buchungstext, Steuersatz, Betrag, Mwst, "
                                                 "Kategorie, Kasse_Bank, Empf_Vendr, Ein_Aus, Sort_Datum1, "
                                                 "Sort_Datum2 FROM EinAus_Tabelle WHERE " +
                                                 wo + " ORDER BY Ident_Nr")) {
            QStringList werte;
            for (const QVariant& v : r.values)
                werte << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            zeilen << werte.join('|');
        }
        return zeilen;
    }

    Kassenbuchjahr jahr{QString()};
};

TEST_F(AbschlussTest, DepreciationBooksTheYearsAmountOfEachAssetByNameAfterTheHighestNumber)
{
    anlage("Regal", 4830, "2024-05-01 00:00:00", "1.000,00", {"200,00"});
    anlage("Pkw", 4830, "2020-04-15 00:00:00", "30.000,00",
           {"3.750,00", "5.000,00", "5.000,00", "5.000,00", "1.234,5"});
    anlage("Maschine", 4831, "2014-01-10 00:00:00", "11.000,00",
           {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "10,00"});
    anlage("Alt", 4830, "2013-01-10 00:00:00", "11.000,00",
           {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "10,00"});
    anlage("Ohne Konto", QVariant(), "2024-01-10 00:00:00", "500,00", {"100,00"});
    anlage("Neu", 4830, "2025-01-10 00:00:00", "500,00", {"100,00"});
    anlage("Leer", 4830, "2024-01-10 00:00:00", "500,00", {"0,00"});
    for (int i = 1; i <= 57; ++i)
        buchung(i, 4400, 1.0, {}, "A");

    Antworten a({true});
    const Abschlussergebnis ergebnis =
        Abschlussbuchungen(Abschlussart::Abschreibungen, jahresDB(), firmenDB(), 2024, Lauf, a.dialog());
    EXPECT_EQ(a.gefragt, QStringList{"Absetzung für Abnutzung buchen ?"});
    EXPECT_TRUE(ergebnis.gebucht);
    EXPECT_EQ(ergebnis.identNummern, (std::vector<std::int32_t>{58, 59, 60}));
    EXPECT_EQ(gebucht(),
              (QStringList{
                  "58|31.12.2024|<null>|4831|Maschine|0|10|<null>|<null>|5|<null>|A|20241231|20250110",
                  "59|31.12.2024|<null>|4830|Pkw|0|1234.5|<null>|<null>|5|<null>|A|20241231|20250110",
                  "60|31.12.2024|<null>|4830|Regal|0|200|<null>|<null>|5|<null>|A|20241231|20250110",
              }));

    // A second run in the same year asks again, No first.
    Antworten zweiter({true, false});
    Abschlussbuchungen(Abschlussart::Abschreibungen, jahresDB(), firmenDB(), 2024, Lauf, zweiter.dialog());
    ASSERT_EQ(zweiter.gefragt.size(), 2);
    EXPECT_EQ(zweiter.gefragt[1],
              "Für 2024 sind Abschreibungen schon gebucht (31.12., gleiche Konten und Texte). "
              "Noch einmal buchen ?");
    EXPECT_EQ(zweiter.neinVorgaben, (QList<bool>{false, true}));
    EXPECT_EQ(gebucht().size(), 3);
    Antworten dritter({true, true});
    Abschlussbuchungen(Abschlussart::Abschreibungen, jahresDB(), firmenDB(), 2024, Lauf, dritter.dialog());
    EXPECT_EQ(gebucht().size(), 6);
}

TEST_F(AbschlussTest, NothingIsBookedWithoutAssetsAYesOrAPlace)
{
    Antworten ohne({true});
    Abschlussbuchungen(Abschlussart::Abschreibungen, jahresDB(), firmenDB(), 2024, Lauf, ohne.dialog());
    EXPECT_EQ(ohne.gemeldet, QStringList{"Noch keine Anlagen eingegeben"});
    EXPECT_TRUE(ohne.gefragt.isEmpty());

    anlage("Regal", 4830, "2024-05-01 00:00:00", "1.000,00", {"200,00"});
    Antworten nein({false});
    Abschlussbuchungen(Abschlussart::Abschreibungen, jahresDB(), firmenDB(), 2024, Lauf, nein.dialog());
    Antworten abgebrochen({true}, std::nullopt);
    EXPECT_FALSE(Abschlussbuchungen(Abschlussart::Abschreibungen, jahresDB(), firmenDB(), 2024, Lauf,
                                    abgebrochen.dialog())
                     .gebucht);
    EXPECT_EQ(gebucht(), QStringList());
}

TEST_F(AbschlussTest, AFailureInTheMiddleOfARunLeavesNoBooking)
{
    anlage("A-Regal", 4830, "2024-05-01 00:00:00", "1.000,00", {"200,00"});
    anlage("B-Tisch", 4830, "2024-05-01 00:00:00", "1.000,00", {"300,00"});
    anlage("C-Stuhl", 4830, "2024-05-01 00:00:00", "1.000,00", {"400,00"});
    jahresDB().execute(
        "CREATE TRIGGER zweite_buchung BEFORE INSERT ON EinAus_Tabelle WHEN NEW.Buchungstext = "
        "'B-Tisch' BEGIN SELECT RAISE(ABORT, 'Platte voll'); END");
    Antworten a({true});
    EXPECT_THROW(
        Abschlussbuchungen(Abschlussart::Abschreibungen, jahresDB(), firmenDB(), 2024, Lauf, a.dialog()),
        db::DbError);
    EXPECT_EQ(gebucht(), QStringList());
}

TEST_F(AbschlussTest, PrivateSharesBookNetOnThePlaceAndTaxOnPlaceSix)
{
    konto(1800, "Privatentnahmen", "P", {});
    konto(4500, "Kfz-Kosten", "A", 30.0);
    konto(8400, "Erlöse", "E", 10.0);
    konto(4600, "Werbung", "A", {});
    konto(4610, "Geschenke", "A", 0.0);
    ziel("Afa_Privat", 1800);
    buchung(1, 4500, 1190.00, 190.00, "A");
    buchung(2, 4500, 500.00, {}, "A");
    buchung(3, 8400, 119.00, 19.00, "E");
    buchung(4, 4600, 300.00, {}, "A");
    buchung(5, 4610, 300.00, {}, "A");
    buchung(6, {}, 999.00, {}, "A"); // without an account: left out, the run goes on

    Antworten a({true}, 3);
    const Abschlussergebnis ergebnis =
        Abschlussbuchungen(Abschlussart::Privatanteile, jahresDB(), firmenDB(), 2024, Lauf, a.dialog());
    EXPECT_EQ(a.gefragt, QStringList{"Privatanteile buchen ?"});
    EXPECT_EQ(a.gemeldet, QStringList());
    EXPECT_EQ(ergebnis.identNummern, (std::vector<std::int32_t>{7, 8, 9, 10}));
    EXPECT_EQ(
        gebucht(),
        (QStringList{
            "7|31.12.2024|<null>|1800|Kfz-Kosten 30% "
            "Privatanteil|0|450|<null>|<null>|3|<null>|E|20241231|20250110",
            "8|31.12.2024|<null>|1800|Kfz-Kosten 30% "
            "Privatanteil|1|57|57|<null>|6|<null>|E|20241231|20250110",
            "9|31.12.2024|<null>|1800|Erlöse 10% "
            "Privatanteil|0|10|<null>|<null>|3|<null>|A|20241231|20250110",
            "10|31.12.2024|<null>|1800|Erlöse 10% Privatanteil|1|1.9|1.9|<null>|6|<null>|A|20241231|20250110",
        }));
}

// Each account's cells count as they are stored: its name whole (umlauts, cut with the text at 30
// characters), only "E" and "A" as directions (another letter, also a small "e", counts every booking as it
// stands) and a percentage given as a text of digits.
TEST_F(AbschlussTest, SharesReadEachAccountAsItIsStored)
{
    struct Fall {
        int nummer;
        const char* name;
        const char* art;
        QVariant prozent;
    };
    const Fall faelle[] = {
        {4500, "Kfz-Kosten", "A", 20.0},
        {4510, "Erlöse Fremdleistungen Ausland", "E", 20.0}, // the expense is a loss of income
        {4520, "Telefon und Internet Büro", "e", 20.0},
        {4530, "Werbung", "N", QStringLiteral("12.5")},
    };
    konto(1800, "Privat", "P", {});
    ziel("Afa_Privat", 1800);
    int identNr = 0;
    for (const Fall& fall : faelle) {
        konto(fall.nummer, QString::fromUtf8(fall.name), QString::fromLatin1(fall.art), fall.prozent);
        buchung(++identNr, fall.nummer, 1190.00, 190.00, "A");
        buchung(++identNr, fall.nummer, 119.00, 19.00, "E");
    }
    Antworten a({true}, 3);
    Abschlussbuchungen(Abschlussart::Privatanteile, jahresDB(), firmenDB(), 2024, Lauf, a.dialog());
    EXPECT_EQ(a.gemeldet, QStringList());
    EXPECT_EQ(gebucht(),
              (QStringList{
                  "9|31.12.2024|<null>|1800|Kfz-Kosten 20% Privatanteil|0|180|<null>|<null>|3|<null>|E|"
                  "20241231|20250110",
                  "10|31.12.2024|<null>|1800|Kfz-Kosten 20% Privatanteil|1|34.2|34.2|<null>|6|<null>|E|"
                  "20241231|20250110",
                  "11|31.12.2024|<null>|1800|Telefon und Internet Büro 20% |0|220|<null>|<null>|3|<null>|E|"
                  "20241231|20250110",
                  "12|31.12.2024|<null>|1800|Telefon und Internet Büro 20% |1|41.8|41.8|<null>|6|<null>|E|"
                  "20241231|20250110",
                  "13|31.12.2024|<null>|1800|Werbung 12,5% Privatanteil|0|137.5|<null>|<null>|3|<null>|E|"
                  "20241231|20250110",
                  "14|31.12.2024|<null>|1800|Werbung 12,5% Privatanteil|1|26.13|26.13|<null>|6|<null>|E|"
                  "20241231|20250110",
              }));
}

TEST_F(AbschlussTest, ARefundAgainstTheAccountsDirectionLowersItsTotal)
{
    konto(4120, "Bewirtung", "A", {}, 30.0);
    konto(1890, "Nicht abzugsfähig", "N", {});
    ziel("Afa_NichtAb", 1890);
    buchung(1, 4120, 1000.00, {}, "A");
    buchung(2, 4120, 200.00, {}, "E"); // a refund booked as income on the expense account
    Antworten a({true});
    Abschlussbuchungen(Abschlussart::NichtAbziehbar, jahresDB(), firmenDB(), 2024, Lauf, a.dialog());
    EXPECT_EQ(
        gebucht("Steuersatz = 0"),
        QStringList{"3|31.12.2024|<null>|1890|Bewirtung 30% n. abz.|0|240|<null>|<null>|5|<null>|E|20241231|"
                    "20250110"});
}

TEST_F(AbschlussTest, SharesKeepEveryDigitAndTheirMessagesStopTheRun)
{
    konto(1800, "Privat", "P", {});
    konto(4500, "Fahrzeuge", "A", 100.0);
    buchung(1, 4500, 1234567.89, {}, "A");
    buchung(2, 4500, 100000000.00, {}, "A");
    struct Fall {
        QVariant ziel;
        const char* meldung;
    };
    const Fall faelle[] = {
        {QVariant(), "Zuerst Konto für Privatanteile bei Firmendaten auswählen"},
        {1700, "AfA-Konto für Privatanteile nicht gefunden"},
    };
    for (const Fall& fall : faelle) {
        ziel("Afa_Privat", fall.ziel);
        Antworten a({true});
        Abschlussbuchungen(Abschlussart::Privatanteile, jahresDB(), firmenDB(), 2024, Lauf, a.dialog());
        EXPECT_EQ(a.gemeldet, QStringList{QString::fromUtf8(fall.meldung)});
    }
    ziel("Afa_Privat", 1800);
    Antworten a({true});
    Abschlussbuchungen(Abschlussart::Privatanteile, jahresDB(), firmenDB(), 2024, Lauf, a.dialog());
    const auto betrag =
        jahresDB().query("SELECT Betrag FROM EinAus_Tabelle WHERE Steuersatz = 0 AND Belegdatum = "
                         "'31.12.2024'");
    ASSERT_EQ(betrag.size(), 1u);
    EXPECT_DOUBLE_EQ(betrag[0].value(0).toDouble(), 101234567.89);
    EXPECT_EQ(anteilsText(Abschlussart::NichtAbziehbar, "Bewirtung", 30.0), "Bewirtung 30% n. abz.");
    EXPECT_EQ(anteilsText(Abschlussart::Privatanteile, "Telefon", 20.0), "Telefon 20% Privatanteil");
    EXPECT_EQ(anteilsText(Abschlussart::Privatanteile, "Telefon", 12.5), "Telefon 12,5% Privatanteil");
    EXPECT_EQ(anteilsText(Abschlussart::Privatanteile, "Ein Name von genau dreißig Zei", 20.0),
              "Ein Name von genau dreißig Zei");
}

} // namespace
} // namespace zv::kasse
