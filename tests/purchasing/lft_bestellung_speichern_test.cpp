// Storing a supplier order without its window: refusals, numbering, the header row and the one
// transaction that a failure leaves nothing of.
#include "documents/store/arbeitstabelle.h"
#include "platform/db/core/db_error.h"
#include "purchasing/lft_artikel_uebernahme.h"
#include "purchasing/lft_bestell_fixture.h"
#include "purchasing/lft_bestellung_laden.h"
#include "purchasing/lft_bestellung_speichern.h"

#include <gtest/gtest.h>

namespace zv::einkauf
{
namespace
{

// The fixture starts with the order counter at 17, which the tests below rely on when they check
// that a refused or failed save has not moved it.
class Speichern : public test::LftBestellTest
{
  protected:
    // A header that passes every check as long as the number is filled in. A test blanks or adds a
    // single field afterwards, so the outcome can be put down to that field alone.
    LftBestellkopf kopf(const QString& nummer) const
    {
        LftBestellkopf k;
        k.bestelldatum = QStringLiteral("05.03.2017");
        k.nummer = nummer;
        k.anschrift = {QStringLiteral("Hans Holz AG"), {}, QStringLiteral("Waldweg 1"), {}};
        return k;
    }
    // A refusal comes back as a value with its text and field, a database failure as an exception.
    // On success the result carries the number really stored, which can differ from the one in the
    // header.
    std::variant<belege::Gespeichert, belege::Ablehnung> speichere(const LftBestellauftrag& a,
                                                                   const LftBestellkopf& k)
    {
        return speichereLftBestellung(firmenDB(), a, k, QStringLiteral("EUR"));
    }
    // An order without a source: the empty number goes with both flags false. The first flag marks
    // the edit of a stored order, the second a duplicate.
    static LftBestellauftrag neu() { return {{}, false, false, QStringLiteral("L1")}; }
};

struct Ablehnungsfall {
    const char* name;
    const char* datum;
    const char* nummer;
    bool mitPosition;
    const char* meldung;
    // The header field the refusal points to: 0 for the date, 1 for the number, -1 where no header
    // field is at fault, as with missing positions.
    int feld;
};

class Ablehnungen : public Speichern, public ::testing::WithParamInterface<Ablehnungsfall>
{
};

TEST_P(Ablehnungen, RefuseWithTheirMessageAndStoreNothing)
{
    const Ablehnungsfall& f = GetParam();
    // The cases about date and number get a valid position, so that the missing position cannot be
    // what refuses them. The empty list has to spell out its element type, as there is nothing to
    // deduce it from.
    inArbeitstabelle(f.mitPosition ? std::vector{position("M", "1,00", "1,19")}
                                   : std::vector<belege::Position>{});
    LftBestellkopf k = kopf(QString::fromUtf8(f.nummer));
    k.bestelldatum = QString::fromUtf8(f.datum);
    const auto ergebnis = speichere(neu(), k);
    ASSERT_TRUE(std::holds_alternative<belege::Ablehnung>(ergebnis));
    EXPECT_EQ(std::get<belege::Ablehnung>(ergebnis).text, QString::fromUtf8(f.meldung));
    EXPECT_EQ(std::get<belege::Ablehnung>(ergebnis).field, f.feld);
    // The counter is checked along with the table: a refusal must not use up a number either.
    EXPECT_EQ(scalar("SELECT count(*) FROM Bestellungen_Lieferanten_Tabelle").toInt(), 0);
    EXPECT_EQ(scalar("SELECT AktLftBestellnummer FROM Version_Tabelle").toInt(), 17);
}

INSTANTIATE_TEST_SUITE_P(
    Kopf, Ablehnungen,
    ::testing::Values(Ablehnungsfall{"NoDate", "", "17", true, "Zuerst Bestelldatum eingeben", 0},
                      Ablehnungsfall{"NoNumber", "05.03.2017", "", true, "Zuerst Bestellnummer eingeben", 1},
                      Ablehnungsfall{"NoPosition", "05.03.2017", "17", false,
                                     "Zmindest eine Bestellung muß eingegeben werden", -1}),
    [](const ::testing::TestParamInfo<Ablehnungsfall>& info) { return std::string(info.param.name); });

struct Nummernfall {
    const char* name;
    QStringList vergeben; // stored orders before the save
    const char* quelle;   // the stored order edited or duplicated ("" for a new one)
    // Counts only together with a source: a source without this flag means that the stored order
    // itself is edited.
    bool duplizieren;
    const char* getippt;
    int zaehler;
    const char* gespeichert;
    // The larger of the old counter and the stored number plus one. Storing 17 at counter 17 gives
    // 18, storing 5 at counter 20 leaves 20, as 6 would be a step back.
    int zaehlerDanach;
    QStringList danach; // the stored order numbers afterwards
};

class Nummern : public Speichern, public ::testing::WithParamInterface<Nummernfall>
{
};

TEST_P(Nummern, StoreUnderAFreeNumberAndMoveTheCounterOnlyForward)
{
    const Nummernfall& f = GetParam();
    for (const QString& n : f.vergeben)
        gespeicherteBestellung(n, {QStringLiteral("1,00")});
    // Set after the orders are stored, so that the save finds exactly the counter of the case.
    execute("UPDATE Version_Tabelle SET AktLftBestellnummer = ?", {f.zaehler});
    // The second position is a text without prices. It has to get its own row and position number,
    // with NULL as its price and not zero.
    inArbeitstabelle({position("M", "10,00", "11,90"), position("T", "", "")});
    const QString quelle = QString::fromUtf8(f.quelle);
    // With an empty source both flags stay false and the order is new. Otherwise exactly one of
    // them is true.
    const LftBestellauftrag auftrag{quelle, !quelle.isEmpty() && !f.duplizieren, f.duplizieren,
                                    QStringLiteral("L1")};
    const auto ergebnis = speichere(auftrag, kopf(QString::fromUtf8(f.getippt)));
    ASSERT_TRUE(std::holds_alternative<belege::Gespeichert>(ergebnis));
    // The typed number may have been taken, so the positions are looked up under the number the
    // save reports.
    const QString nummer = std::get<belege::Gespeichert>(ergebnis).nummer;
    EXPECT_EQ(nummer, QString::fromUtf8(f.gespeichert));
    EXPECT_EQ(rows("SELECT Laufende_Bestellnummer FROM Bestellungen_Lieferanten_Tabelle ORDER BY "
                   "Laufende_Bestellnummer"),
              f.danach);
    EXPECT_EQ(rows("SELECT Positionsnummer, Typ, Gesamtpreis_Netto FROM Lft_Gesamt_Bestell_Tabelle WHERE "
                   "Rechnungsnummer = '" +
                   nummer + "' ORDER BY Positionsnummer"),
              QStringList({"1|M|10,00", "2|T|<null>"}));
    EXPECT_EQ(scalar("SELECT AktLftBestellnummer FROM Version_Tabelle").toInt(), f.zaehlerDanach);
    if (f.duplizieren) { // the model keeps its position
        EXPECT_EQ(
            scalar("SELECT count(*) FROM Lft_Gesamt_Bestell_Tabelle WHERE Rechnungsnummer = ?", {quelle}), 1);
    }
}

// A taken number is counted up until a free one is found. A duplicate typed as 15 passes 15 and 16
// and lands on 17. "0042" is read as 42 and moves on to 43, losing its zeros, whereas a free
// number is stored as typed. An edited order does not block itself: order 5 changed to the taken 4
// moves on to 5, its own former number, and order 5 changed to the free 9 leaves no 5 behind.
INSTANTIATE_TEST_SUITE_P(
    Bestellnummer, Nummern,
    ::testing::Values(
        Nummernfall{"FreeProposedNumber", {}, "", false, "17", 17, "17", 18, {"17"}},
        Nummernfall{"TakenNumberMovesOn", {"17"}, "", false, "17", 17, "18", 19, {"17", "18"}},
        Nummernfall{
            "LeadingZerosReadAsWholeNumber", {"0042"}, "", false, "0042", 17, "43", 44, {"0042", "43"}},
        Nummernfall{"EditUnderItsOwnNumberKeepsAHigherCounter", {"5"}, "5", false, "5", 20, "5", 20, {"5"}},
        Nummernfall{
            "EditToATakenNumberMayTakeItsFormerOne", {"4", "5"}, "5", false, "4", 17, "5", 17, {"4", "5"}},
        Nummernfall{"EditToAFreeNumberLeavesTheOldOne", {"5"}, "5", false, "9", 7, "9", 10, {"9"}},
        Nummernfall{"DuplicateTakesTheFirstFreeAboveItsModel",
                    {"15", "16"},
                    "15",
                    true,
                    "15",
                    17,
                    "17",
                    18,
                    {"15", "16", "17"}}),
    [](const ::testing::TestParamInfo<Nummernfall>& info) { return std::string(info.param.name); });

// "B-7" cannot be counted up, so there is no next number to try and the save refuses, pointing to
// the number field. The net total stays at 1,00, not the 2,00 of the new order, which shows that
// the stored order was not overwritten.
TEST_F(Speichern, ATakenNumberThatIsNoWholeNumberIsReportedNotRetried)
{
    gespeicherteBestellung(QStringLiteral("B-7"), {QStringLiteral("1,00")});
    inArbeitstabelle({position("M", "2,00", "2,38")});
    const auto ergebnis = speichere(neu(), kopf(QStringLiteral("B-7")));
    ASSERT_TRUE(std::holds_alternative<belege::Ablehnung>(ergebnis));
    EXPECT_EQ(std::get<belege::Ablehnung>(ergebnis).field, 1);
    EXPECT_EQ(rows("SELECT Laufende_Bestellnummer, SummeNetto FROM Bestellungen_Lieferanten_Tabelle"),
              QStringList{"B-7|1,00"});
    EXPECT_EQ(scalar("SELECT AktLftBestellnummer FROM Version_Tabelle").toInt(), 17);
}

TEST_F(Speichern, AFailingSaveLeavesTheStoredOrderAsItWas)
{
    gespeicherteBestellung(QStringLiteral("15"), {QStringLiteral("1,00"), QStringLiteral("2,00")});
    // All columns are kept for the comparison, so a row that was removed and written again with
    // other contents would show up too.
    const QStringList vorher = rows("SELECT * FROM Lft_Gesamt_Bestell_Tabelle ORDER BY Positionsnummer");
    inArbeitstabelle({position("M", "9,00", "9,00")});
    // The supplier is gone: the header cannot be written after the stored rows were removed.
    execute("DELETE FROM Lieferanten_Tabelle");
    // An edit under its own number, the case in which the save has to replace rows that already
    // exist.
    const LftBestellauftrag bearbeiten{QStringLiteral("15"), true, false, QStringLiteral("L1")};
    EXPECT_THROW(speichere(bearbeiten, kopf(QStringLiteral("15"))), db::DbError);
    // 1,00 is the total the fixture gave the stored header, though its two positions add up to
    // 3,00. What matters is that it has not become the 9,00 of the failed edit.
    EXPECT_EQ(rows("SELECT Laufende_Bestellnummer, SummeNetto FROM Bestellungen_Lieferanten_Tabelle"),
              QStringList{"15|1,00"});
    EXPECT_EQ(rows("SELECT * FROM Lft_Gesamt_Bestell_Tabelle ORDER BY Positionsnummer"), vorher);
    EXPECT_EQ(scalar("SELECT AktLftBestellnummer FROM Version_Tabelle").toInt(), 17);
}

// The order header passed in holds no customer number, name or town: these come from the supplier
// L1. The totals add up the positions, a text with a price included: 1.000,00 less 100,00 is
// 900,00 net, 1.190,00 less 119,00 is 1.071,00 gross. The date 05.03.2017 is stored a second time
// as 20170305, year first, so that it sorts in order of time. Fields left empty become NULL.
TEST_F(Speichern, TheHeaderRowTakesTheSupplierTheTotalsAndTheSortDate)
{
    inArbeitstabelle({position("M", "1.000,00", "1.190,00"), position("T", "-100,00", "-119,00")});
    LftBestellkopf k = kopf(QStringLiteral("17"));
    k.besteller = QStringLiteral("M-1");
    ASSERT_TRUE(std::holds_alternative<belege::Gespeichert>(speichere(neu(), k)));
    EXPECT_EQ(
        rows("SELECT Lft_Kundennummer, Kundennummer_beim_Lieferanten, Name_Firma, Vorname, Zusatz, Ort, "
             "Anschrift1, Anschrift2, Lieferbedingung, Besteller, SummeNetto, SummeBrutto, B_SortDatum, "
             "Währung FROM Bestellungen_Lieferanten_Tabelle"),
        QStringList{"L1|KD-7|Holz AG|Hans|<null>|Forst|Hans Holz AG|<null>|<null>|M-1|900,00|1.071,00|"
                    "20170305|EUR"});
}

// A sum over no prices at all must still be stored as 0,00, although the position itself keeps
// NULL.
TEST_F(Speichern, TextsWithoutPriceStoreZeroTotals)
{
    inArbeitstabelle({position("T", "", "")});
    ASSERT_TRUE(std::holds_alternative<belege::Gespeichert>(speichere(neu(), kopf(QStringLiteral("17")))));
    EXPECT_EQ(rows("SELECT SummeNetto, SummeBrutto FROM Bestellungen_Lieferanten_Tabelle"),
              QStringList{"0,00|0,00"});
}

TEST_F(Speichern, ReopeningReadsTheHeaderAndTheCancelOfAChangePutsThePositionsBack)
{
    gespeicherteBestellung(QStringLiteral("15"), {QStringLiteral("1,00"), QStringLiteral("2,00")});
    const std::optional<LftBestellkopf> k = liesLftBestellkopf(firmenDB(), QStringLiteral("15"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->bestelldatum, "05.03.2017");
    EXPECT_EQ(k->versandart, "Spedition");
    EXPECT_EQ(k->mitteilung, "Bitte rasch");
    EXPECT_TRUE(k->lieferbedingung.isEmpty());
    // An unknown number gives an empty result, not a header with empty fields.
    EXPECT_FALSE(liesLftBestellkopf(firmenDB(), QStringLiteral("16")));

    ladeLftBestellpositionen(firmenDB(), QStringLiteral("15"));
    EXPECT_EQ(belege::liesArbeitstabelle(firmenDB()).size(), 2u);
    // Emptied first, so that positions found afterwards can only come from the cancel.
    belege::leereArbeitstabelle(firmenDB());
    verwirfLftBestellung(firmenDB(), {QStringLiteral("15"), false, true, QStringLiteral("L1")});
    EXPECT_TRUE(belege::liesArbeitstabelle(firmenDB()).empty()); // a copy gets nothing back
    // The same number, now as an edit: only here does the cancel bring both positions back into
    // the working table.
    verwirfLftBestellung(firmenDB(), {QStringLiteral("15"), true, false, QStringLiteral("L1")});
    EXPECT_EQ(belege::liesArbeitstabelle(firmenDB()).size(), 2u);
}

struct Uebernahmefall {
    const char* name;
    const char* gewaehlt; // the supplier's order number handed over by the picker
    // Whether one of the article's two supplier blocks carries the chosen order number. Without a
    // match quantity and price stay empty.
    bool block;
    const char* menge;
    const char* preis;
};

class Uebernahme : public test::LftBestellTest, public ::testing::WithParamInterface<Uebernahmefall>
{
};

// Texts and VAT group belong to the article and are expected in every case, even without a
// matching block. Only quantity and price depend on the block.
TEST_P(Uebernahme, TakesQuantityAndPriceOfTheMatchingSupplierBlock)
{
    const Uebernahmefall& f = GetParam();
    const auto u = lftArtikelUebernahme(firmenDB(), QStringLiteral("A"), QString::fromUtf8(f.gewaehlt),
                                        QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00"));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->texte[0], "Brett");
    EXPECT_EQ(u->texte[2], "Stk");
    EXPECT_EQ(u->umsatzsteuergruppe, "Voll");
    EXPECT_EQ(u->mitLieferantenblock, f.block);
    EXPECT_EQ(u->menge, QString::fromUtf8(f.menge));
    EXPECT_EQ(u->preis, QString::fromUtf8(f.preis));
}

// The order number is compared exactly: "H-1" finds the first block with 5,00 at 2,50, while "h-1"
// finds none and is treated like the unknown "Z-0".
INSTANTIATE_TEST_SUITE_P(Lieferantenblock, Uebernahme,
                         ::testing::Values(Uebernahmefall{"FirstBlock", "H-1", true, "5,00", "2,50"},
                                           Uebernahmefall{"SecondBlock", "X-9", true, "10,00", "3,00"},
                                           Uebernahmefall{"CaseMatters", "h-1", false, "", ""},
                                           Uebernahmefall{"NoBlock", "Z-0", false, "", ""}),
                         [](const ::testing::TestParamInfo<Uebernahmefall>& info) {
                             return std::string(info.param.name);
                         });

// With H-1 in both blocks the price tells which one was used: 2,50 is from the first, 3,00 would
// be from the second. An unknown article gives no result at all, unlike an unknown order number,
// which still brings the article's texts.
TEST_F(Speichern, EqualOrderNumbersInBothBlocksTakeTheFirst)
{
    execute("UPDATE Artikel_Tabelle SET Bestell_Nr2 = 'H-1'");
    const auto u = lftArtikelUebernahme(firmenDB(), QStringLiteral("A"), QStringLiteral("H-1"),
                                        QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00"));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->preis, "2,50");
    EXPECT_FALSE(lftArtikelUebernahme(firmenDB(), QStringLiteral("fehlt"), QStringLiteral("H-1"),
                                      QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00")));
}

} // namespace
} // namespace zv::einkauf
