// The printed booking reports: the journal of a month and the account bookings of three years to
// PDF against raw SQLite reading the same rows and raw QPdfWriter drawing the same pages (the head
// of the first page, the column heads on every page, the rows, the totals and the page feet); the
// first page of the whole year's journal on screen.
#include "app/state/global_state.h"
#include "bench_bericht.h"
#include "bookkeeping/store/kassen_datei.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "buchhaltung_bench.h"
#include "platform/canvas/pdf_export.h"
#include "platform/canvas/surface.h"
#include "reports/bookkeeping/VSJournal.h"
#include "reports/bookkeeping/VSList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

namespace zv::bench
{
namespace
{

// The dates are given as "dd.MM.yyyy" text, while the raw queries take the same days as numbers.
// An ort of 7 goes with a raw query that has no place filter, 5 with one that asks for Kasse_Bank
// = 5. Kassenjahr stays the open year even where the period begins in an earlier one.
ReportContext berichtKontext(const QString& von, const QString& bis, int ort)
{
    ReportContext k;
    k.Datum_Von = von;
    k.Datum_Bis = bis;
    k.Auswahl_Kasse_Bank = ort;
    k.Firmenbanken = {QStringLiteral("Sparkasse"), {}, {}, {}, {}};
    k.Kassenjahr = Buchhaltungsbestand::offenesJahr;
    return k;
}

// Takes the databases and the firm's path from the stock, but the tax rates from the global state.
// rohSaetze() reads the same global rates, so both sides print from equal values.
Buchungsquelle berichtQuelle(const Buchhaltungsbestand& b)
{
    Buchungsquelle q;
    q.firmenDB = b.firmenDB;
    q.offen = b.offen;
    q.firmenPfad = b.firma;
    for (std::size_t i = 0; i < q.Steuersaetze.size(); ++i)
        q.Steuersaetze[i] = G().Steuersaetze[i].Steuersatz;
    return q;
}

// The raw side of a printed list, as a careful Qt programmer draws it with QPdfWriter and QPainter on
// A4 pages in twips: the head of the first page (rules, title lines), on every page the grey row of
// the column heads (wrapped in their columns) and an empty row, the rows cell by cell (amounts right
// in their columns, expenses red), a new page when a row does not fit, the totals, and the foot of
// every page ("Seite n", the list's name left of it where it has one).
class RohDruck
{
  public:
    // breite is the full column width in twips, padding included. Text gets breite less 2 *
    // PolsterX, so a column of 1300 leaves 1180 for its text.
    struct Spalte {
        double breite;
        bool rechts;
        QString kopf;
    };

    // Sets up the writer and measures the heights that every later page break depends on. Page
    // size, margins and resolution are set before the painter begins, so the first page already
    // has them.
    RohDruck(const QString& pfad, double kopfGroesse, double zeilenGroesse, std::vector<Spalte> spalten,
             QString fussName)
        : pdf_(pfad), spalten_(std::move(spalten)), fussName_(std::move(fussName)),
          kopfSchrift_(schrift(QStringLiteral("Caladea"), kopfGroesse, true)),
          zeilenSchrift_(schrift(QStringLiteral("Caladea"), zeilenGroesse, true)),
          fussSchrift_(schrift(QStringLiteral("Liberation Sans"), 9, false)), zeilenMass_(zeilenSchrift_)
    {
        pdf_.setPageSize(QPageSize(QPageSize::A4));
        // With no margins in the writer the origin is the corner of the paper. The margins of the
        // list come from Links, Rechts, Oben and Unten alone.
        pdf_.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 1440 dots per inch one painter unit is one twip, a twentieth of a point. Column
        // widths, padding and font sizes are all given in this unit.
        pdf_.setResolution(1440);
        maler_.begin(&pdf_);
        // A4 is 297 mm high: 297 * 1440 / 25.4 gives about 16838 twips, and the width of 210 mm
        // about 11906.
        hoehe_ = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).height() * 1440 / 25.4;
        breite_ = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).width() * 1440 / 25.4;
        zeilenHoehe_ = zeilenMass_.lineSpacing() + 2 * PolsterY;
        // The heads wrap at words in their columns: the row is as high as the most lines.
        double zeilen = 1;
        for (const Spalte& s : spalten_) {
            // The height of 1e6 is there so that it does not limit the wrapping; the column width
            // alone decides how many lines a head takes.
            const QRectF platz(0, 0, s.breite - 2 * PolsterX, 1e6);
            // Dividing the measured height by the line spacing gives the number of lines. Rounding
            // makes it whole where the rectangle is not an exact multiple of the spacing.
            zeilen = std::max(zeilen,
                              std::round(zeilenMass_.boundingRect(platz, Qt::TextWordWrap, s.kopf).height() /
                                         zeilenMass_.lineSpacing()));
        }
        kopfHoehe_ = zeilenMass_.lineSpacing() * zeilen + 2 * PolsterY;
    }
    // neueSeite() draws the foot of the page it leaves, so the last page gets its foot here.
    // Ending the painter then completes the PDF. The object has to go out of scope inside the
    // timed lambda for this work to be counted.
    ~RohDruck()
    {
        fuss();
        maler_.end();
    }

    // The head of the first page: a rule, the lines (an empty one between where given so), a rule and
    // two empty lines.
    void kopf(const QStringList& zeilen)
    {
        const QFontMetricsF mass(kopfSchrift_);
        maler_.setPen(Qt::black);
        maler_.drawLine(QLineF(Links, y_, breite_ - Rechts, y_));
        y_ += mass.lineSpacing();
        maler_.setFont(kopfSchrift_);
        for (const QString& zeile : zeilen) {
            // drawText with a point takes the baseline, not the top edge, hence the ascent added
            // to y_.
            if (!zeile.isEmpty())
                maler_.drawText(QPointF(Links, y_ + mass.ascent()), zeile);
            y_ += mass.lineSpacing();
        }
        maler_.drawLine(QLineF(Links, y_, breite_ - Rechts, y_));
        y_ += 2 * mass.lineSpacing();
    }
    // The row of the column heads and an empty row below it.
    void spaltenkoepfe()
    {
        double breite = 0;
        for (const Spalte& s : spalten_)
            breite += s.breite;
        // The grey is filled first because the heads are drawn over it.
        maler_.fillRect(QRectF(Links, y_, breite, kopfHoehe_), QColor(160, 160, 160));
        // Pen and font are set anew, since on a later page the foot was drawn just before in
        // another font.
        maler_.setPen(Qt::black);
        maler_.setFont(zeilenSchrift_);
        double x = Links;
        for (const Spalte& s : spalten_) {
            const QRectF platz(x + PolsterX, y_ + PolsterY, s.breite - 2 * PolsterX, kopfHoehe_);
            maler_.drawText(platz, Qt::TextWordWrap | (s.rechts ? Qt::AlignRight : Qt::AlignLeft), s.kopf);
            x += s.breite;
        }
        y_ += kopfHoehe_ + zeilenHoehe_;
    }
    // One row, black or red; the heads come before the first row of every page.
    void zeile(const QStringList& zellen, bool rot)
    {
        // The last row may end at hoehe_ - Unten, about 15758 twips. The 0.01 absorbs rounding
        // from the many additions to y_, so that a row that fits exactly stays on the page. While
        // seite_ is 0 no break is made.
        if (y_ + zeilenHoehe_ > hoehe_ - Unten + 0.01 && seite_ > 0)
            neueSeite();
        // The first row opens page 1 and draws its heads below the title. Later pages get theirs
        // from neueSeite().
        if (seite_ == 0) {
            seite_ = 1;
            spaltenkoepfe();
        }
        // Set after the possible page break, because fuss() and spaltenkoepfe() change the
        // painter's font and pen.
        maler_.setFont(zeilenSchrift_);
        maler_.setPen(rot ? Qt::red : Qt::black);
        double x = Links;
        const double grundlinie = y_ + PolsterY + zeilenMass_.ascent();
        for (std::size_t i = 0; i < spalten_.size(); ++i) {
            const Spalte& s = spalten_[i];
            const QString& text = zellen[static_cast<qsizetype>(i)];
            // A right column subtracts the measured text width from its right edge. For the
            // journal's Betrag, x is 567 + 6900 = 7467 and the text ends at 7467 + 1300 - 60 =
            // 8707.
            const double links =
                s.rechts ? x + s.breite - PolsterX - zeilenMass_.horizontalAdvance(text) : x + PolsterX;
            maler_.drawText(QPointF(links, grundlinie), text);
            x += s.breite;
        }
        y_ += zeilenHoehe_;
    }
    // Lines of text in a font after the table, on a new page where they do not fit.
    void absatz(const QString& text, const QFont& font)
    {
        const QFontMetricsF mass(font);
        if (y_ + mass.lineSpacing() > hoehe_ - Unten + 0.01)
            neueSeite();
        if (!text.isEmpty()) {
            maler_.setFont(font);
            maler_.setPen(Qt::black);
            maler_.drawText(QPointF(Links, y_ + mass.ascent()), text);
        }
        y_ += mass.lineSpacing();
    }
    const QFont& zeilenSchrift() const { return zeilenSchrift_; }
    static QFont schrift(const QString& familie, double punkte, bool fettKursiv)
    {
        QFont font(familie);
        // The size is set in pixels, which are twips here: 8 points become 160, 12 points 240. A
        // size in points would be converted with a device's resolution, and the metrics, made
        // without the writer, could then differ from what is drawn.
        font.setPixelSize(int(std::lround(punkte * 20)));
        font.setBold(fettKursiv);
        font.setItalic(fettKursiv);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

  private:
    // In twips: 567 is 1 cm, 720 half an inch and 1080 three quarters of an inch. About 10772
    // remain between the side margins; the columns of the two lists add up to 10300 and 10100.
    static constexpr double Links = 567, Rechts = 567, Oben = 720, Unten = 1080;
    static constexpr double PolsterX = 60, PolsterY = 25;

    // The baseline lies in the middle of the lower margin, and the page number is centred between
    // the side margins. The method leaves its own font and a black pen in the painter.
    void fuss()
    {
        const QFontMetricsF mass(fussSchrift_);
        const double grundlinie = hoehe_ - Unten / 2;
        // In a list without rows seite_ is still 0; the maximum makes its foot read "Seite 1".
        const QString seite = QStringLiteral("Seite ") + QString::number(std::max(seite_, 1));
        maler_.setFont(fussSchrift_);
        maler_.setPen(Qt::black);
        if (!fussName_.isEmpty())
            maler_.drawText(QPointF(Links, grundlinie), fussName_);
        maler_.drawText(
            QPointF(Links + (breite_ - Links - Rechts - mass.horizontalAdvance(seite)) / 2, grundlinie),
            seite);
    }
    void neueSeite()
    {
        // The foot comes first: after newPage() the old page can no longer be drawn on, and seite_
        // must still hold the old number.
        fuss();
        pdf_.newPage();
        ++seite_;
        y_ = Oben;
        spaltenkoepfe();
    }

    // Declared before the painter, so the writer is destroyed after it.
    QPdfWriter pdf_;
    QPainter maler_;
    std::vector<Spalte> spalten_;
    QString fussName_;
    QFont kopfSchrift_, zeilenSchrift_, fussSchrift_;
    // Built from zeilenSchrift_ and therefore declared after it, since members are initialised in
    // the order of their declaration.
    QFontMetricsF zeilenMass_;
    double hoehe_ = 0, breite_ = 0, zeilenHoehe_ = 0, kopfHoehe_ = 0;
    double y_ = Oben;
    // 0 until the first row is drawn, then the number of the current page.
    int seite_ = 0;
};

// Maps each account number to its EA_Konto code. The lookup is done in memory because the accounts
// are read from the firm's database and the bookings through other connections. If a number occurs
// twice, the later row replaces the earlier.
QHash<int, QString> rohArten(sqlite3* firma)
{
    QHash<int, QString> arten;
    sqlite3_stmt* stmt = rohVorbereitet(firma, "SELECT Kontonummer, EA_Konto FROM Konten_Tabelle");
    while (sqlite3_step(stmt) == SQLITE_ROW)
        arten.insert(sqlite3_column_int(stmt, 0),
                     QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))));
    sqlite3_finalize(stmt);
    return arten;
}

// The rows of a period in the order of the booking date: Belegdatum, Belegnummer, Afa_Konto,
// Buchungstext, Betrag, Mwst, Ein_Aus, Steuersatz.
constexpr const char* kRohZeilen =
    "SELECT Belegdatum, Belegnummer, Afa_Konto, Buchungstext, Betrag, Mwst, Ein_Aus, Steuersatz "
    "FROM EinAus_Tabelle WHERE Sort_Datum1 >= ? AND Sort_Datum1 <= ?%1 "
    "ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr";

// von and bis are days as yyyymmdd numbers, both included. The place filter is put in as fixed
// text without a parameter, so the dates keep positions 1 and 2. The caller finalizes the
// statement and reads the columns by their position in the SELECT.
sqlite3_stmt* rohZeilen(sqlite3* db, int von, int bis, bool mitOrt)
{
    const QByteArray sql = QString::fromLatin1(kRohZeilen)
                               .arg(mitOrt ? QStringLiteral(" AND Kasse_Bank = 5") : QString())
                               .toUtf8();
    sqlite3_stmt* stmt = rohVorbereitet(db, sql.constData());
    sqlite3_bind_int(stmt, 1, von);
    sqlite3_bind_int(stmt, 2, bis);
    return stmt;
}

// A NULL becomes a single space, an empty text stays empty. SQLite turns numbers into text here,
// which the account column relies on. The text is copied at once because SQLite's pointer holds
// only until the next step.
QString rohText(sqlite3_stmt* stmt, int spalte)
{
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, spalte));
    return t ? QString::fromUtf8(t) : QStringLiteral(" ");
}

// Whole cents as "1.234,56".
QString rohBetrag(long long cent)
{
    static const QLocale deutsch(QLocale::German);
    return deutsch.toString(double(cent) / 100, 'f', 2);
}

// The rates of the rate rows as the journal shows them ("19,00"; none for row 0).
std::array<QString, 10> rohSaetze()
{
    std::array<QString, 10> saetze;
    const QLocale deutsch(QLocale::German);
    for (std::size_t i = 1; i < saetze.size(); ++i) {
        const QString satz = G().Steuersaetze[i].Steuersatz;
        if (!satz.isEmpty())
            saetze[i] = deutsch.toString(deutsch.toDouble(satz), 'f', 2);
    }
    return saetze;
}

// Both sides cover March 2017 for all places. The program's side builds, loads and exports the
// journal; the raw side also reads the account codes and rates within its own time.
void journalMonatPdf(Buchhaltungsbestand& b)
{
    const QString pfad = b.ordner + QStringLiteral("/journal.pdf");
    long seiten = 0;
    const double programm = millis([&](int) {
        VSJournal1 journal(berichtKontext(QStringLiteral("01.03.2017"), QStringLiteral("31.03.2017"), 7),
                           berichtQuelle(b));
        journal.load();
        canvas::writePdf(journal.vp().document(), pfad);
        seiten = journal.vp().document().pageCount();
    });
    sqlite3* roh = b.offen->datenbank().handle();
    long zeilen = 0;
    const double rohMs = millis([&](int) {
        const QHash<int, QString> arten = rohArten(b.firmenDB->handle());
        const std::array<QString, 10> saetze = rohSaetze();
        sqlite3_stmt* stmt = rohZeilen(roh, 20170301, 20170331, false);
        RohDruck druck(b.ordner + QStringLiteral("/journal_roh.pdf"), 12, 8,
                       {{2800, false, QStringLiteral("Belegdatum/Nr.")},
                        {800, false, QStringLiteral("Konto")},
                        {2800, false, QStringLiteral("Buchungstext")},
                        {500, false, QStringLiteral("E/A")},
                        {1300, true, QStringLiteral("Betrag")},
                        {1300, true, QStringLiteral("davon Mwst.")},
                        {800, true, QStringLiteral("Ust-Satz")}},
                       QStringLiteral("Buchungen"));
        druck.kopf({QStringLiteral("Buchungen"), QStringLiteral("alle Kassen/Konten"), QString(),
                    QStringLiteral("01.03.2017 - 31.03.2017"), QString(), QString(),
                    QStringLiteral("Währung: EUR")});
        long long einnahmen = 0, mwstEin = 0, ausgaben = 0, vorsteuer = 0;
        // Reset inside the lambda, so the count is that of a single run however often the lambda
        // is called.
        zeilen = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // Whatever is not "E" counts as an expense and prints red, a NULL included, since
            // rohText() makes a space of it.
            const bool ein = rohText(stmt, 6) == QLatin1String("E");
            // Rounded, not cut off: 19.99 * 100 is slightly below 1999 in a double, and truncation
            // would lose a cent.
            const long long betrag = std::llround(sqlite3_column_double(stmt, 4) * 100);
            const long long mwst = std::llround(sqlite3_column_double(stmt, 5) * 100);
            // Bookings on accounts with the code "N" are printed but left out of the totals. An
            // account missing from the table yields an empty code and is counted.
            if (arten.value(sqlite3_column_int(stmt, 2)) != QLatin1String("N")) {
                (ein ? einnahmen : ausgaben) += betrag;
                (ein ? mwstEin : vorsteuer) += mwst;
            }
            QString beleg = rohText(stmt, 0);
            // Tested for NULL first, because rohText() would return a space and leave a dangling "
            // / " after the date.
            if (sqlite3_column_type(stmt, 1) != SQLITE_NULL)
                beleg += QStringLiteral(" / ") + rohText(stmt, 1);
            // Row 0, a NULL (read as 0) or a number above 9 gives an empty cell; the test also
            // keeps the index inside saetze.
            const int satz = sqlite3_column_int(stmt, 7);
            druck.zeile({beleg, rohText(stmt, 2), rohText(stmt, 3), rohText(stmt, 6), rohBetrag(betrag),
                         rohBetrag(mwst), satz > 0 && satz <= 9 ? saetze[std::size_t(satz)] : QString()},
                        !ein);
            ++zeilen;
        }
        sqlite3_finalize(stmt);
        druck.absatz({}, druck.zeilenSchrift());
        druck.absatz({}, druck.zeilenSchrift());
        const QFont summen = RohDruck::schrift(QStringLiteral("Liberation Mono"), 12, false);
        // The labels are padded to one length and the amounts to 12 characters, so in the
        // fixed-width font the figures line up: "1.234,56" gets four spaces in front.
        const auto summe = [&](const char* text, long long cent) {
            druck.absatz(QString::fromUtf8(text) + rohBetrag(cent).rightJustified(12, QLatin1Char(' ')),
                         summen);
        };
        summe("Gesamtsumme Einnahmen:    ", einnahmen);
        // The amounts include the tax, so net is the difference: 119,00 with 19,00 tax gives
        // 100,00.
        summe("Summe netto:              ", einnahmen - mwstEin);
        summe("Mehrwertsteuer:           ", mwstEin);
        druck.absatz({}, summen);
        druck.absatz({}, summen);
        summe("Gesamtsumme Ausgaben:     ", ausgaben);
        summe("Summe netto:              ", ausgaben - vorsteuer);
        summe("Vorsteuer:                ", vorsteuer);
    });
    std::printf("# journal of March: %ld bookings, %ld pages\n", zeilen, seiten);
    bericht("journal_month_pdf", programm, rohMs);
}

// The program's side gets the three years as one period. The raw side runs one query per year,
// since closed years lie in files of their own, and keeps one printout and one pair of totals
// across them.
void liste3JahrePdf(Buchhaltungsbestand& b)
{
    const QString pfad = b.ordner + QStringLiteral("/liste.pdf");
    long seiten = 0;
    const double programm = millis([&](int) {
        VSList1 liste(berichtKontext(QStringLiteral("01.01.2015"), QStringLiteral("31.12.2017"), 5),
                      berichtQuelle(b));
        liste.load();
        canvas::writePdf(liste.vp().document(), pfad);
        seiten = liste.vp().document().pageCount();
    });
    long zeilen = 0;
    const double rohMs = millis([&](int) {
        const QHash<int, QString> arten = rohArten(b.firmenDB->handle());
        RohDruck druck(b.ordner + QStringLiteral("/liste_roh.pdf"), 12, 10,
                       {{1200, false, QStringLiteral("Datum")},
                        {1000, true, QStringLiteral("Konto")},
                        {1500, false, QStringLiteral("Neutral / Umbuchung")},
                        {3500, false, QStringLiteral("Buchungstext")},
                        {500, false, QStringLiteral("E/A")},
                        {1200, true, QStringLiteral("Betrag")},
                        {1200, true, QStringLiteral("davon Mwst.")}},
                       QString());
        // The firm block of the bench's firm without firm data is the empty line after it alone.
        druck.kopf({QStringLiteral("Kontobuchungen Kasse"), QString(),
                    QStringLiteral("01.01.2015 - 31.12.2017"), QString(), QString(),
                    QStringLiteral("Währung: EUR")});
        long long einnahmen = 0, ausgaben = 0;
        zeilen = 0;
        // Each query sorts just its own year, so the years must run upwards for the whole list to
        // stay in date order.
        for (int jahr = Buchhaltungsbestand::ersterJahr; jahr <= Buchhaltungsbestand::offenesJahr; ++jahr) {
            sqlite3* db = b.offen->datenbank().handle();
            // Stays null for the open year, whose connection belongs to the stock; the close below
            // thus affects only a file opened here. Opening and closing the older files is part of
            // the measured time.
            sqlite3* datei = nullptr;
            if (jahr != Buchhaltungsbestand::offenesJahr) {
                sqlite3_open_v2(kasse::kassenDateiPfad(b.firma, jahr).toUtf8().constData(), &datei,
                                SQLITE_OPEN_READONLY, nullptr);
                db = datei;
            }
            // The first and last day of the year as numbers: 2015 * 10000 + 101 is 20150101, and +
            // 1231 gives 20151231.
            sqlite3_stmt* stmt = rohZeilen(db, jahr * 10000 + 101, jahr * 10000 + 1231, true);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const QString art = arten.value(sqlite3_column_int(stmt, 2));
                const bool ein = rohText(stmt, 6) == QLatin1String("E");
                const long long betrag = std::llround(sqlite3_column_double(stmt, 4) * 100);
                if (art != QLatin1String("N"))
                    (ein ? einnahmen : ausgaben) += betrag;
                // Other codes, and accounts missing from the table, leave this column empty.
                const QString kennung = art == QLatin1String("N")   ? QStringLiteral("Ja")
                                        : art == QLatin1String("L") ? QStringLiteral("Anlage")
                                        : art == QLatin1String("P") ? QStringLiteral("Privat")
                                                                    : QString();
                druck.zeile({rohText(stmt, 0), rohText(stmt, 2), kennung, rohText(stmt, 3), rohText(stmt, 6),
                             rohBetrag(betrag),
                             rohBetrag(std::llround(sqlite3_column_double(stmt, 5) * 100))},
                            !ein);
                ++zeilen;
            }
            // Finalized before the close, because sqlite3_close refuses with SQLITE_BUSY while a
            // statement is still open.
            sqlite3_finalize(stmt);
            if (datei)
                sqlite3_close(datei);
        }
        druck.absatz({}, druck.zeilenSchrift());
        druck.absatz({}, druck.zeilenSchrift());
        druck.absatz(QStringLiteral("Einnahmen: ") + rohBetrag(einnahmen) +
                         QStringLiteral("     Ausgaben: ") + rohBetrag(ausgaben) +
                         QStringLiteral("     (Differenz: ") + rohBetrag(einnahmen - ausgaben) +
                         QLatin1Char(')'),
                     RohDruck::schrift(QStringLiteral("Caladea"), 11, true));
    });
    std::printf("# account bookings of three years at one place: %ld bookings, %ld pages\n", zeilen, seiten);
    bericht("list_3years_pdf", programm, rohMs);
}

// From the command to the first page of the whole year's journal on screen.
void journalJahrErsteSeite(Buchhaltungsbestand& b)
{
    int seiten = 0;
    std::vector<double> zeiten;
    for (int lauf = 0; lauf < 3; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        auto journal = std::make_unique<VSJournal1>(
            berichtKontext(QStringLiteral("01.01.2017"), QStringLiteral("31.12.2017"), 7), berichtQuelle(b));
        journal->loadFirstPage();
        journal->show();
        // show() leaves the painting to the event loop; without this call the clock would stop
        // before the page is drawn.
        QApplication::processEvents();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        seiten = journal->vp().document().pageCount();
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("# pages standing when the first is shown: %d\n", seiten);
    // After sorting, index 1 is the median of the three runs. It has to change if the number of
    // runs does.
    std::printf("MS journal_year_first_page %.2f\n", zeiten[1]);
    std::fflush(stdout);
}

// The cases are registered as a side effect of initialising this constant, before the program
// needs to call anything here. Through the && a case is registered only if the call before it
// returned true.
const bool angemeldet = meldeFall(100, "journal_month_pdf", journalMonatPdf) &&
                        meldeFall(110, "list_3years_pdf", liste3JahrePdf) &&
                        meldeFall(120, "journal_year_first_page", journalJahrErsteSeite);

} // namespace
} // namespace zv::bench
