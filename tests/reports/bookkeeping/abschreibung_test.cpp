#include "auswertung_fixture.h"
#include "bookkeeping/cashbook/KassenAuswahl.h"
#include "bookkeeping/cashbook/abschluss_befehle.h"
#include "platform/canvas/document.h"
#include "platform/canvas/page_display.h"
#include "platform/canvas/surface.h"
#include "reports/bookkeeping/auswertungsbefehle.h"
#include "reports/report_window.h"
#include "support/golden_pages.h"

#include <QPushButton>
#include <QRadioButton>

namespace zv
{
namespace
{

// The year-end depreciation in the profit statement ("Gewinnermittlung") and the income-surplus
// statement ("Einnahmen-Überschuß-Rechnung"), run through the cash book's commands: a firm with
// income, an expense and an asset bought in 2024, a car bought in 2023 (3.750,00 in 2024) and a
// shelf bought in 2024 (246,00), their depreciation booked by "Abschlussbuchungen › Abschreibungen"
// on an expense account, on an asset account, or not booked.
class AbschreibungTest : public test::KassenbefehlTest
{
  protected:
    void registriere() override { registriereAuswertungen(); }
    void SetUp() override
    {
        test::KassenbefehlTest::SetUp();
        execute("INSERT INTO Firmendaten_Tabelle (F_Firma, F_Plz, F_Ort, F_Steuernummer) VALUES ('Muster "
                "GmbH', '50667', 'Köln', '214/5678/0815')");
        konto(4830, "Abschreibungen Sachanlagen", "A", 0);
        buche({2024, 1, 10}, 8400, 2, "11900.00", "1900.00", "E");
        buche({2024, 3, 1}, 4400, 2, "2380.00", "380.00", "A");
        buche({2024, 5, 2}, 410, 2, "1190.00", "190.00", "A"); // the shelf bought
        execute(
            "INSERT INTO Anlagen_Tabelle (Anlagenummer, Bezeichnung, Anschaffungsdatum, Anschaffungswert, "
            "Betrag_1Jahr, Betrag_2Jahr, Betrag_3Jahr) VALUES (1, 'Pkw', '2023-03-01 00:00:00', "
            "'15.000,00', '3.125,00', '3.750,00', '3.750,00')");
        execute(
            "INSERT INTO Anlagen_Tabelle (Anlagenummer, Bezeichnung, Anschaffungsdatum, Anschaffungswert, "
            "Betrag_1Jahr, Betrag_2Jahr) VALUES (2, 'Regal', '2024-05-02 00:00:00', '1.000,00', "
            "'246,00', '370,00')");
    }

    // The assets' depreciation account; 0: none, so nothing is booked for them.
    void afaKonto(int konto)
    {
        execute("UPDATE Anlagen_Tabelle SET Afa_Konto = ?", {konto == 0 ? QVariant() : QVariant(konto)});
    }
    // "Abschlussbuchungen › Abschreibungen" at the place `ort` (the cash box unless told).
    void bucheAbschreibungen(int ort = kasse::kKasse)
    {
        boxes.answer(ui::MessageButton::Yes);
        dialogs.next([ort](QDialog& d) {
            auto& auswahl = dynamic_cast<kasse::KassenAuswahl&>(d);
            auswahl.Option2[static_cast<std::size_t>(ort)]->setChecked(true);
            auswahl.EndButton->click();
        });
        ASSERT_TRUE(kasse::bucheJahresabschluss(kasse::Abschlussart::Abschreibungen, *jahr, firmenDB(),
                                                nullptr, QDate(2025, 1, 5)));
    }

    // The statement's pages as text and its texts, through its command: the profit statement of the
    // whole year at the place `ort` (every place unless told), the income-surplus statement of the
    // year.
    struct Bericht {
        QString seiten;
        QStringList texte;
    };
    Bericht gewinnermittlung(int ort = kasse::kAlleKassen) { return lauf("mnuStatGewinn", -1, ort); }
    Bericht ueberschussrechnung() { return lauf("mnuStatList4", 16, kasse::kAlleKassen); }

  private:
    Bericht lauf(const char* befehl, int zeitraum, int ort)
    {
        Bericht bericht;
        dialogs.next([=](QDialog& d) {
            auto& auswahl = dynamic_cast<kasse::KassenAuswahl&>(d);
            if (zeitraum >= 0)
                auswahl.Option1[static_cast<std::size_t>(zeitraum)]->click();
            auswahl.Option2[static_cast<std::size_t>(ort)]->click();
            auswahl.EndButton->click();
        });
        dialogs.next([&bericht](QDialog& d) {
            auto& fenster = dynamic_cast<ReportWindow&>(d);
            std::vector<print::Page> seiten;
            for (int p = 0; p < fenster.vp().document().pageCount(); ++p)
                seiten.push_back(canvas::displayPage(fenster.vp().document(), p));
            bericht.seiten = test::pagesAsText(seiten);
            for (const auto& seite : fenster.vp().document().pages())
                bericht.texte << seite.texts();
        });
        fuehreAus(befehl);
        return bericht;
    }
};

// The profit statement's depreciation block of a firm with assets: the heading "Abschreibungen",
// the lines under it and then the profit; without a line the heading stands alone above the profit.
void erwarteAbschreibungen(const QStringList& gewinn, const QStringList& zeilen, const QString& gewinnZeile)
{
    const QString alles = gewinn.join('\n');
    const auto block = gewinn.indexOf(QStringLiteral("Abschreibungen").leftJustified(34));
    ASSERT_GE(block, 0) << alles.toStdString();
    EXPECT_EQ(gewinn.mid(block + 1, zeilen.size() + 1), zeilen + QStringList{gewinnZeile})
        << alles.toStdString();
}

// Each asset's depreciation counts once in both statements, wherever it was booked: the two agree
// on the profit (gross: income 11.900,00 less expenses 2.380,00, the shelf's VAT 190,00 and the
// depreciation 3.996,00). Without a booking the income-surplus statement has no depreciation.
TEST_F(AbschreibungTest, TheDepreciationCountsOnceWhereverItWasBooked)
{
    struct Fall {
        const char* name;
        int konto;                    // where the depreciation went; 0: not booked
        const char* geaendert;        // the booked amount of the car changed afterwards; empty: kept
        const char* gewinn;           // the profit statement's profit
        QStringList abschreibungen;   // its depreciation lines
        const char* ueberschussZeile; // the income-surplus statement's line of the depreciation
        const char* ueberschuss;      // its profit line
    };
    const Fall faelle[] = {
        {"on an expense account",
         4830,
         "",
         "Betriebsgewinn:    5.334,00",
         {},
         "    4830  Abschreibungen Sachanlagen         3.996,00        0,00    3.996,00",
         "                          Betriebsgewinn:    4.004,00    1.330,00    5.334,00"},
        {"on an asset account",
         410,
         "",
         "Betriebsgewinn:    5.334,00",
         {"Pkw                                    3.750,00",
          "Regal                                    246,00"},
         "          Abschreibungen                     3.996,00        0,00    3.996,00",
         "                          Betriebsgewinn:    4.004,00    1.330,00    5.334,00"},
        {"on a private account",
         1800,
         "",
         "Betriebsgewinn:    5.334,00",
         {"Pkw                                    3.750,00",
          "Regal                                    246,00"},
         "          Abschreibungen                     3.996,00        0,00    3.996,00",
         "                          Betriebsgewinn:    4.004,00    1.330,00    5.334,00"},
        {"the booking corrected on an asset account counts as booked",
         410,
         "3700",
         "Betriebsgewinn:    5.384,00",
         {"Pkw                                    3.700,00",
          "Regal                                    246,00"},
         "          Abschreibungen                     3.946,00        0,00    3.946,00",
         "                          Betriebsgewinn:    4.054,00    1.330,00    5.384,00"},
        {"the booking corrected on an expense account counts as booked",
         4830,
         "3700",
         "Betriebsgewinn:    5.384,00",
         {},
         "    4830  Abschreibungen Sachanlagen         3.946,00        0,00    3.946,00",
         "                          Betriebsgewinn:    4.054,00    1.330,00    5.384,00"},
        {"not booked: the schedule in the profit statement only",
         0,
         "",
         "Betriebsgewinn:    5.334,00",
         {"Pkw                                    3.750,00",
          "Regal                                    246,00"},
         nullptr,
         "                          Betriebsgewinn:    8.000,00    1.330,00    9.330,00"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        jahr->datenbank().execute("DELETE FROM EinAus_Tabelle WHERE Belegdatum = '31.12.2024'");
        afaKonto(f.konto);
        if (f.konto != 0)
            bucheAbschreibungen();
        afaKonto(f.konto == 0 ? 4830 : f.konto); // an account set after the year end books nothing
        if (*f.geaendert)
            jahr->datenbank().execute("UPDATE EinAus_Tabelle SET Betrag = ? WHERE Buchungstext = 'Pkw'",
                                      {QString::fromLatin1(f.geaendert).toDouble()});
        boxes.clearShown();

        const QStringList gewinn = gewinnermittlung().texte;
        EXPECT_TRUE(gewinn.contains(f.gewinn)) << gewinn.join('\n').toStdString();
        erwarteAbschreibungen(gewinn, f.abschreibungen, f.gewinn);

        const QStringList ueberschuss = ueberschussrechnung().texte;
        if (f.ueberschussZeile)
            EXPECT_TRUE(ueberschuss.contains(f.ueberschussZeile)) << ueberschuss.join('\n').toStdString();
        else
            EXPECT_TRUE(ueberschuss.filter("Abschreibungen").isEmpty());
        EXPECT_TRUE(ueberschuss.contains(f.ueberschuss)) << ueberschuss.join('\n').toStdString();
        EXPECT_EQ(meldungen(), QStringList());
    }
}

// Depreciation booked at one place ("Sonstiges") is booked: the statement of the cash box, where
// the income (11.900,00), the expense (2.380,00) and the shelf's VAT (190,00) stand, shows none for
// it, the statement of "Sonstiges" and that of every place show the booked amount once. The schedule
// stands in only for an asset without a booking (the shelf without a depreciation account).
TEST_F(AbschreibungTest, DepreciationBookedAtOnePlaceCountsAtThatPlaceOnly)
{
    struct Ort {
        int ort;
        const char* gewinn;
        QStringList abschreibungen; // the lines under "Abschreibungen"
    };
    struct Fall {
        const char* name;
        int konto;         // where the depreciation went
        bool regalGebucht; // false: the shelf has no depreciation account and no booking
        std::vector<Ort> orte;
    };
    const QString pkw = QStringLiteral("Pkw                                    3.750,00");
    const QString regal = QStringLiteral("Regal                                    246,00");
    const Fall faelle[] = {
        {"on an asset account",
         410,
         true,
         {{kasse::kKasse, "Betriebsgewinn:    9.330,00", {}},
          {kasse::kSonstiges, "Betriebsgewinn:   -3.996,00", {pkw, regal}},
          {kasse::kAlleKassen, "Betriebsgewinn:    5.334,00", {pkw, regal}}}},
        {"on an expense account",
         4830,
         true,
         {{kasse::kKasse, "Betriebsgewinn:    9.330,00", {}},
          {kasse::kSonstiges, "Betriebsgewinn:   -3.996,00", {}},
          {kasse::kAlleKassen, "Betriebsgewinn:    5.334,00", {}}}},
        {"the shelf not booked: its schedule at every place",
         410,
         false,
         {{kasse::kKasse, "Betriebsgewinn:    9.084,00", {regal}},
          {kasse::kSonstiges, "Betriebsgewinn:   -3.996,00", {pkw, regal}},
          {kasse::kAlleKassen, "Betriebsgewinn:    5.334,00", {pkw, regal}}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        jahr->datenbank().execute("DELETE FROM EinAus_Tabelle WHERE Belegdatum = '31.12.2024'");
        afaKonto(f.konto);
        if (!f.regalGebucht)
            execute("UPDATE Anlagen_Tabelle SET Afa_Konto = NULL WHERE Bezeichnung = 'Regal'");
        bucheAbschreibungen(kasse::kSonstiges);
        for (const Ort& o : f.orte) {
            SCOPED_TRACE(o.ort);
            boxes.clearShown();
            erwarteAbschreibungen(gewinnermittlung(o.ort).texte, o.abschreibungen, o.gewinn);
            EXPECT_EQ(meldungen(), QStringList());
        }
    }
}

// The whole pages of both statements, depreciation booked on the expense account 4830, on the
// asset account 410, and not booked.
TEST_F(AbschreibungTest, TheStatementsAsPrinted)
{
    struct Fall {
        int konto;
        const char* name;
    };
    for (const Fall& f : {Fall{4830, "ausgabenkonto"}, Fall{410, "anlagekonto"}, Fall{0, "nicht_gebucht"}}) {
        SCOPED_TRACE(f.name);
        jahr->datenbank().execute("DELETE FROM EinAus_Tabelle WHERE Belegdatum = '31.12.2024'");
        afaKonto(f.konto);
        if (f.konto != 0)
            bucheAbschreibungen();
        const QString pfad = QStringLiteral(ZV_GOLDEN_DIR "/abschreibung_%1_%2.txt");
        EXPECT_TRUE(test::matchesGoldenFile(gewinnermittlung().seiten, pfad.arg("gewinn", f.name)));
        EXPECT_TRUE(test::matchesGoldenFile(ueberschussrechnung().seiten, pfad.arg("ueberschuss", f.name)));
    }
}

// A year without depreciation: with assets the heading "Abschreibungen" stands alone above the
// profit (the car and the shelf bought after the year), without an asset there is no heading.
TEST_F(AbschreibungTest, AYearWithoutDepreciationKeepsTheHeadingWhereThereAreAssets)
{
    struct Fall {
        const char* name;
        const char* anlagen; // what becomes of the assets
        bool ueberschrift;
    };
    const Fall faelle[] = {
        {"ohne_betrag", "UPDATE Anlagen_Tabelle SET Anschaffungsdatum = '2025-02-01 00:00:00'", true},
        {"ohne_anlage", "DELETE FROM Anlagen_Tabelle", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        execute(QString::fromLatin1(f.anlagen));
        boxes.clearShown();
        const Bericht gewinn = gewinnermittlung();
        const QString alles = gewinn.texte.join('\n');
        const auto block = gewinn.texte.indexOf(QStringLiteral("Abschreibungen").leftJustified(34));
        if (f.ueberschrift) {
            ASSERT_GE(block, 0) << alles.toStdString();
            EXPECT_EQ(gewinn.texte.value(block + 1), "Betriebsgewinn:    9.330,00") << alles.toStdString();
        } else {
            EXPECT_EQ(block, -1) << alles.toStdString();
        }
        EXPECT_TRUE(gewinn.texte.contains("Betriebsgewinn:    9.330,00")) << alles.toStdString();
        EXPECT_EQ(meldungen(), QStringList());
        EXPECT_TRUE(test::matchesGoldenFile(
            gewinn.seiten, QStringLiteral(ZV_GOLDEN_DIR "/abschreibung_gewinn_%1.txt").arg(f.name)));
    }
}

} // namespace
} // namespace zv
