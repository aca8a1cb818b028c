// The totals of the cash book's statements over the open year of 1,000,000 bookings: the VAT
// return, the income-surplus statement, the profit statement, the account sums (each writing the
// account rows as the evaluation does) and the quick summary, against raw SQLite reading the same
// bookings, summing their cents and writing the same account rows; the quick summary's raw side
// also makes its window (the dialog, its buttons, the page) and lays out the same page lines.
#include "bench_bericht.h"
#include "bookkeeping/store/auswertungssummen.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "buchhaltung_bench.h"
#include "reports/bookkeeping/VSAuskunft.h"
#include "roh_lesen.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QIcon>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>

namespace zv::bench
{
namespace
{

// Dates are compared as whole numbers of the form year * 10000 + month * 100 + day, the way
// fuelleJahr fills Sort_Datum1. For 2017 the bounds are 20170101 and 20171231, both inclusive, so
// every booking of the open year falls inside.
constexpr int Von = Buchhaltungsbestand::offenesJahr * 10000 + 101;
constexpr int Bis = Buchhaltungsbestand::offenesJahr * 10000 + 1231;

// The raw side: the columns a total needs, each amount as whole cents.
struct RohBuchung {
    int konto;
    int satz;
    long long betrag;
    long long mwst;
    // First character of Ein_Aus, 'E' or 'A' in the bench's bookings; '\0' when the column is
    // NULL, which the VAT and summary cases then leave out.
    char einAus;
    int ort;
};

// Streams the open year's bookings to `zeile` one at a time, so memory does not grow with their
// number. It reads through the connection the open cash book already holds, and each case does its
// own filtering by account in the callback.
template <class Fn> void rohLesen(const Buchhaltungsbestand& b, Fn&& zeile)
{
    sqlite3_stmt* s = rohVorbereitet(b.offen->datenbank().handle(),
                                     "SELECT Afa_Konto, Steuersatz, Betrag, Mwst, Ein_Aus, Kasse_Bank FROM "
                                     "EinAus_Tabelle WHERE Sort_Datum1 >= ? AND Sort_Datum1 <= ?");
    sqlite3_bind_int(s, 1, Von);
    sqlite3_bind_int(s, 2, Bis);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const unsigned char* ea = sqlite3_column_text(s, 4);
        // Amounts are stored as doubles, so each is rounded to cents before it is added: 2.37
        // becomes 237. Integer sums do not gather rounding errors over a million rows. SQLite's
        // text pointer is valid only until the next step, which is why its first character is
        // copied here.
        zeile(RohBuchung{sqlite3_column_int(s, 0), sqlite3_column_int(s, 1),
                         std::llround(sqlite3_column_double(s, 2) * 100),
                         std::llround(sqlite3_column_double(s, 3) * 100),
                         ea ? static_cast<char>(ea[0]) : '\0', sqlite3_column_int(s, 5)});
    }
    sqlite3_finalize(s);
}

// Kind letter of each account by its number. It comes from the firm database, while the bookings
// lie in the year file on another connection, so the raw side matches the two in memory instead of
// with a join.
std::map<int, char> rohArten(const Buchhaltungsbestand& b)
{
    std::map<int, char> arten;
    sqlite3_stmt* s =
        rohVorbereitet(b.firmenDB->handle(), "SELECT Kontonummer, EA_Konto FROM Konten_Tabelle");
    while (sqlite3_step(s) == SQLITE_ROW) {
        const unsigned char* art = sqlite3_column_text(s, 1);
        arten[sqlite3_column_int(s, 0)] = art ? static_cast<char>(art[0]) : '\0';
    }
    sqlite3_finalize(s);
    return arten;
}

// The raw account totals: gross and VAT per account, the accounts' rows cleared and written in one
// transaction.
void rohKonten(const Buchhaltungsbestand& b, bool ohneNeutral)
{
    const std::map<int, char> arten = rohArten(b);
    std::map<int, std::pair<long long, long long>> summen;
    long long vorsteuer = 0;
    rohLesen(b, [&](const RohBuchung& z) {
        const auto art = arten.find(z.konto);
        // A booking on an account missing from Konten_Tabelle is dropped, as there is no row to
        // write its sum to. With ohneNeutral the 'N' account (1360) is dropped too.
        if (art == arten.end() || (ohneNeutral && art->second == 'N'))
            return;
        // 'L' accounts get no sum of their own; just the VAT of their 'A' bookings is gathered,
        // apart from the account rows.
        if (art->second == 'L') {
            if (z.einAus == 'A')
                vorsteuer += z.mwst;
            return;
        }
        // A booking against the direction of its account lowers the sum. Booking 5 is an 'A' of
        // 7.85 with 1.25 VAT on 8400, an 'E' account, so it adds -785 and -125 cents; booking 10,
        // an 'E' of 14.70 on the same account, adds 1470. 'N' and 'P' accounts have no direction
        // here and add up whatever the letter.
        const bool gegen = (art->second == 'E' || art->second == 'A') && z.einAus != art->second;
        auto& s = summen[z.konto];
        s.first += gegen ? -z.betrag : z.betrag;
        s.second += gegen ? -z.mwst : z.mwst;
    });
    sqlite3* db = b.firmenDB->handle();
    ausfuehren(db, "BEGIN");
    // All rows are cleared first because the loop below updates just the accounts found in
    // `summen`; without this, an account with no counted booking would keep the totals of an
    // earlier run or case.
    ausfuehren(db, "UPDATE Konten_Tabelle SET Summe_Einnahmen = 0, Summe_Ausgaben = 0, Summe_MwstEin = 0, "
                   "Summe_MwstAus = 0");
    sqlite3_stmt* s = rohVorbereitet(db, "UPDATE Konten_Tabelle SET Summe_Einnahmen = ?, Summe_MwstEin = ?, "
                                         "Summe_Ausgaben = 0, Summe_MwstAus = 0 WHERE Kontonummer = ?");
    for (const auto& [konto, summe] : summen) {
        sqlite3_bind_double(s, 1, double(summe.first) / 100);
        sqlite3_bind_double(s, 2, double(summe.second) / 100);
        sqlite3_bind_int(s, 3, konto);
        sqlite3_step(s);
        // A statement must be reset before new values can be bound to it for the next account.
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    ausfuehren(db, "COMMIT");
    // Reading the sum after the loop gives it a use, so the optimiser cannot drop the work of
    // adding it up.
    if (vorsteuer < 0)
        std::printf("# %lld\n", vorsteuer);
}

// The program's counterpart to rohKonten: load the account kinds, stream the bookings of the
// period through addiereKonto under the given rule, then store the sums in the firm database. All
// three steps count towards the measured time.
void programmKonten(const Buchhaltungsbestand& b, kasse::Kontoregel regel)
{
    kasse::Kontensummen summen;
    const kasse::Kontoarten arten = kasse::ladeKontoarten(*b.firmenDB);
    kasse::leseBuchungen(
        {b.firma, b.offen}, {Von, Bis, std::nullopt, {}}, Buchhaltungsbestand::offenesJahr,
        [&](const kasse::Summenbuchung& z) { kasse::addiereKonto(summen, regel, arten, z); });
    kasse::schreibeKontensummen(*b.firmenDB, summen);
}

// `regel` steers the program's side and `ohneNeutral` the raw side; the two must be chosen to
// match, or the ratio compares different work. Both sides write to the same Konten_Tabelle, one
// after the other, never at the same time.
void kontenfall(const char* name, kasse::Kontoregel regel, bool ohneNeutral, Buchhaltungsbestand& b)
{
    const double programm = millis([&](int) { programmKonten(b, regel); });
    const double roh = millis([&](int) { rohKonten(b, ohneNeutral); });
    bericht(name, programm, roh);
}

// The initialiser registers the case before main runs; the constant itself is never read, hence
// maybe_unused. The number sets the place in the running order.
[[maybe_unused]] const bool ust = meldeFall(200, "vat_totals", [](Buchhaltungsbestand& b) {
    const double programm = millis([&](int) {
        kasse::Umsatzsteuersummen summen;
        const kasse::Kontoarten arten = kasse::ladeKontoarten(*b.firmenDB);
        kasse::leseBuchungen({b.firma, b.offen}, {Von, Bis, std::nullopt, {}},
                             Buchhaltungsbestand::offenesJahr,
                             [&](const kasse::Summenbuchung& z) { kasse::addiereUst(summen, arten, z); });
    });
    const double roh = millis([&](int) {
        const std::map<int, char> arten = rohArten(b);
        long long netto[10][2] = {}, steuer[10][2] = {};
        rohLesen(b, [&](const RohBuchung& z) {
            const auto art = arten.find(z.konto);
            // Private and neutral accounts carry no VAT totals. Unlike in rohKonten, a booking
            // whose account is unknown still counts. The check on `satz` also guards the ten-row
            // arrays below against an index out of range.
            if ((art != arten.end() && (art->second == 'P' || art->second == 'N')) ||
                (z.einAus != 'E' && z.einAus != 'A') || z.satz < 0 || z.satz > 9)
                return;
            const int seite = z.einAus == 'E' ? 0 : 1;
            // Row 1 is tax only, so such a booking has no net part and its VAT goes to `steuer`
            // alone. Otherwise net is gross less VAT: booking 8, an 'A' of 11.96 with 0.78 VAT at
            // row 3, adds 1118 to netto[3][1] and 78 to steuer[3][1].
            netto[z.satz][seite] += z.satz == 1 ? 0 : z.betrag - z.mwst;
            steuer[z.satz][seite] += z.mwst;
        });
        if (netto[2][0] == -1 || steuer[2][0] == -1)
            std::printf("#\n");
    });
    bericht("vat_totals", programm, roh);
});

// The one account case whose raw side leaves out neutral accounts.
[[maybe_unused]] const bool eur = meldeFall(201, "eur_totals", [](Buchhaltungsbestand& b) {
    kontenfall("eur_totals", kasse::Kontoregel::Ueberschuss, true, b);
});
[[maybe_unused]] const bool gewinn = meldeFall(202, "profit_totals", [](Buchhaltungsbestand& b) {
    kontenfall("profit_totals", kasse::Kontoregel::Gewinn, false, b);
});
[[maybe_unused]] const bool konten = meldeFall(203, "account_sums", [](Buchhaltungsbestand& b) {
    kontenfall("account_sums", kasse::Kontoregel::Kontostand, false, b);
});

// The raw quick summary's window: a dialog with its two buttons (the style's pictures read once,
// as the program keeps them) over a scrolled page, and the summary's lines laid out on the page in
// the fonts of the program's page (each line measured and placed).
class RohAuskunft
{
  public:
    RohAuskunft()
    {
        // Static icons are fetched once, on the first of the three runs. They need the
        // application's style, so the first window may be built only after QApplication exists.
        static const QIcon drucken =
            QIcon::fromTheme(QStringLiteral("document-print"),
                             QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton));
        static const QIcon beenden = QApplication::style()->standardIcon(QStyle::SP_DialogCloseButton);
        auto* layout = new QVBoxLayout(&fenster_);
        auto* leiste = new QWidget(&fenster_);
        new QPushButton(drucken, QStringLiteral("&Drucken"), leiste);
        new QPushButton(beenden, QStringLiteral("&Beenden"), leiste);
        layout->addWidget(leiste);
        auto* seite = new QScrollArea(&fenster_);
        // The scroll area takes ownership of the page; the other widgets and the layout hang on
        // fenster_, so destroying the dialog frees them all.
        seite->setWidget(new QWidget);
        layout->addWidget(seite, 1);
    }
    // A line in a font, placed below the one before.
    void zeile(const QString& text, const QFont& font)
    {
        // The metrics are made anew for each line. An empty text adds no width but still moves y_
        // down by one line.
        const QFontMetricsF mass(font);
        breite_ = std::max(breite_, mass.horizontalAdvance(text));
        y_ += mass.lineSpacing();
    }

  private:
    QDialog fenster_;
    double breite_ = 0, y_ = 720;
};

[[maybe_unused]] const bool auskunft = meldeFall(204, "quick_summary", [](Buchhaltungsbestand& b) {
    ReportContext k;
    k.Datum_Von = QStringLiteral("01.01.%1").arg(Buchhaltungsbestand::offenesJahr);
    k.Datum_Bis = QStringLiteral("31.12.%1").arg(Buchhaltungsbestand::offenesJahr);
    k.Kassenjahr = Buchhaltungsbestand::offenesJahr;
    const double programm = millis([&](int) {
        // The window is built, loaded and destroyed within each run, and the raw window below
        // likewise, so both times include the teardown.
        VSAuskunft fenster(*b.firmenDB, {b.firma, b.offen}, k);
        fenster.load();
    });
    const auto schrift = [](const char* familie, double punkte, bool fettKursiv) {
        QFont font(QString::fromLatin1(familie));
        // Sizes are given in points and set as 20 pixels per point: 12 gives 240, 10 gives 200.
        font.setPixelSize(int(std::lround(punkte * 20)));
        font.setBold(fettKursiv);
        font.setItalic(fettKursiv);
        return font;
    };
    const QFont kopf = schrift("Caladea", 12, true), zahlen = schrift("Liberation Mono", 12, false),
                hinweis = schrift("Caladea", 10, true);
    const double roh = millis([&](int) {
        RohAuskunft fenster;
        const std::map<int, char> arten = rohArten(b);
        long long ein = 0, aus = 0, ust = 0, vst = 0, orte[7] = {};
        rohLesen(b, [&](const RohBuchung& z) {
            if (z.einAus != 'E' && z.einAus != 'A')
                return;
            const auto gefunden = arten.find(z.konto);
            const char art = gefunden == arten.end() ? '\0' : gefunden->second;
            const bool e = z.einAus == 'E';
            // z.ort indexes the array directly, so Kasse_Bank must lie between 0 and 6; fuelleJahr
            // writes i % 7.
            orte[z.ort] += e ? z.betrag : -z.betrag;
            // The order of these steps decides what counts where. Places take every booking, VAT
            // leaves out 'N' and 'P', and income and expenses leave out 'L' as well. Booking 3, an
            // 'A' of 5.11 with 0.82 VAT on account 300 ('L'), lowers place 3 by 511 and adds 82 to
            // vst, but leaves `aus` alone.
            if (art == 'N' || art == 'P')
                return;
            (e ? ust : vst) += z.mwst;
            if (art != 'L')
                (e ? ein : aus) += z.betrag;
        });
        // The page: the head (title, place, period, the firm block, which without firm data is the
        // empty line after it alone, currency, the three notes), then the totals.
        for (const char* text : {"", "Auskunft über Einnahmen und Ausgaben", "alle Kassen/Konten", "",
                                 "01.01.2017 - 31.12.2017", "", "", "Währung: EUR", ""})
            fenster.zeile(QString::fromUtf8(text), kopf);
        for (int i = 0; i < 3; ++i)
            fenster.zeile(QStringLiteral("(Beträge von Anlage-, Neutral- und Privat- Konten werden bei den "
                                         "Einnahmen und Ausgaben nicht berücksichtigt)."),
                          hinweis);
        static const QLocale deutsch(QLocale::German);
        // Label padded to 35 characters, amount right-aligned in 12: 123456 cents print as
        // "1.234,56". The rules of dashes use the same 35 and 12 so that they stand under the
        // amounts.
        const auto summe = [&](const char* text, long long cent) {
            fenster.zeile(QString::fromUtf8(text).leftJustified(35) +
                              deutsch.toString(double(cent) / 100, 'f', 2).rightJustified(12),
                          zahlen);
        };
        summe("Summe Einnahmen:", ein);
        summe("Summe Ausgaben:", aus);
        fenster.zeile(QString(35, QLatin1Char(' ')) + QString(12, QLatin1Char('-')), zahlen);
        summe("Ergebnis (brutto):", ein - aus);
        fenster.zeile({}, zahlen);
        fenster.zeile({}, zahlen);
        summe("Summe Umsatzsteuer (Einnahmen):", ust);
        summe("Summe Umsatzsteuer (Ausgaben):", vst);
        fenster.zeile(QString(35, QLatin1Char(' ')) + QString(12, QLatin1Char('-')), zahlen);
        summe("Ergebnis:", ust - vst);
        fenster.zeile({}, zahlen);
        // Gross result less the VAT balance: with 119.00 in (19.00 VAT) and 107.00 out (7.00 VAT),
        // 12.00 - 12.00 gives 0.00.
        summe("Ergebnis (netto):", (ein - aus) - (ust - vst));
        for (int i = 0; i < 5; ++i)
            fenster.zeile({}, zahlen);
        // Places 0 to 4 get a line only with a positive balance, while 5 and 6 are printed even at
        // zero or below.
        for (int ort = 0; ort < 5; ++ort)
            if (orte[ort] > 0)
                summe("Bank", orte[ort]);
        summe("Summe Kasse:", orte[5]);
        summe("Summe Sonstige:", orte[6]);
    });
    bericht("quick_summary", programm, roh);
});

} // namespace
} // namespace zv::bench
