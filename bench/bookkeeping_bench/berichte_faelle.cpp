// The printed booking reports: the journal of a month and the account bookings of three years to
// PDF against raw SQLite reading the same rows and raw QPdfWriter drawing the same texts and lines;
// the first page of the whole year's journal on screen.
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
#include <cmath>
#include <cstdio>
#include <memory>

namespace zv::bench
{
namespace
{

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

// The raw side of a printed list: the rows of a statement drawn cell by cell on A4 pages with a
// line under each row, amounts in cents summed by hand, a new page when the row does not fit.
class RohDruck
{
  public:
    explicit RohDruck(const QString& pfad) : pdf_(pfad)
    {
        pdf_.setPageSize(QPageSize(QPageSize::A4));
        pdf_.setResolution(1440);
        maler_.begin(&pdf_);
        maler_.setFont(QFont(QStringLiteral("Caladea"), 8));
    }
    ~RohDruck() { maler_.end(); }

    void zeile(const QStringList& zellen, const std::vector<int>& breiten)
    {
        if (y_ > 15400) {
            pdf_.newPage();
            y_ = 720;
        }
        int x = 567;
        for (int i = 0; i < zellen.size(); ++i) {
            maler_.drawText(x + 60, y_ + 180, zellen[i]);
            x += breiten[static_cast<std::size_t>(i)];
        }
        maler_.drawLine(567, y_ + 240, x, y_ + 240);
        y_ += 240;
    }
    // The rows of a statement whose columns are Belegdatum, Afa_Konto, Buchungstext, Betrag, Mwst,
    // Ein_Aus, Steuersatz; returns the number of rows.
    long zeilen(sqlite3_stmt* stmt, const QHash<int, QString>& arten, const std::vector<int>& breiten)
    {
        long n = 0;
        const QLocale deutsch(QLocale::German);
        const auto text = [stmt](int i) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            return t ? QString::fromUtf8(t) : QStringLiteral(" ");
        };
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const QString art = arten.value(sqlite3_column_int(stmt, 1));
            const bool ein = text(5) == QLatin1String("E");
            const long long betrag = std::llround(sqlite3_column_double(stmt, 3) * 100);
            const long long mwst = std::llround(sqlite3_column_double(stmt, 4) * 100);
            if (art != QLatin1String("N"))
                (ein ? einnahmen_ : ausgaben_) += betrag;
            steuer_ += mwst;
            maler_.setPen(ein ? Qt::black : Qt::red);
            zeile({text(0), text(1), text(2), text(5), deutsch.toString(betrag / 100.0, 'f', 2),
                   deutsch.toString(mwst / 100.0, 'f', 2), QString::number(sqlite3_column_int(stmt, 6))},
                  breiten);
            ++n;
        }
        sqlite3_reset(stmt);
        return n;
    }
    void summen()
    {
        maler_.setPen(Qt::black);
        const QLocale deutsch(QLocale::German);
        for (const long long s : {einnahmen_, ausgaben_, steuer_})
            zeile({deutsch.toString(s / 100.0, 'f', 2)}, {3000});
    }

  private:
    QPdfWriter pdf_;
    QPainter maler_;
    int y_ = 720;
    long long einnahmen_ = 0, ausgaben_ = 0, steuer_ = 0;
};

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

constexpr const char* kRohZeilen =
    "SELECT Belegdatum, Afa_Konto, Buchungstext, Betrag, Mwst, Ein_Aus, Steuersatz "
    "FROM EinAus_Tabelle WHERE Sort_Datum1 >= ? AND Sort_Datum1 <= ?%1 "
    "ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr";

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
        sqlite3_stmt* stmt = rohZeilen(roh, 20170301, 20170331, false);
        RohDruck druck(b.ordner + QStringLiteral("/journal_roh.pdf"));
        zeilen = druck.zeilen(stmt, arten, {2800, 800, 2800, 500, 1300, 1300, 800});
        druck.summen();
        sqlite3_finalize(stmt);
    });
    std::printf("# journal of March: %ld bookings, %ld pages\n", zeilen, seiten);
    bericht("journal_month_pdf", programm, rohMs);
}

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
        RohDruck druck(b.ordner + QStringLiteral("/liste_roh.pdf"));
        zeilen = 0;
        for (int jahr = Buchhaltungsbestand::ersterJahr; jahr <= Buchhaltungsbestand::offenesJahr; ++jahr) {
            sqlite3* db = b.offen->datenbank().handle();
            sqlite3* datei = nullptr;
            if (jahr != Buchhaltungsbestand::offenesJahr) {
                sqlite3_open_v2(kasse::kassenDateiPfad(b.firma, jahr).toUtf8().constData(), &datei,
                                SQLITE_OPEN_READONLY, nullptr);
                db = datei;
            }
            sqlite3_stmt* stmt = rohZeilen(db, jahr * 10000 + 101, jahr * 10000 + 1231, true);
            zeilen += druck.zeilen(stmt, arten, {1200, 500, 1000, 1500, 3500, 1200, 1200});
            sqlite3_finalize(stmt);
            if (datei)
                sqlite3_close(datei);
        }
        druck.summen();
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
        QApplication::processEvents();
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        seiten = journal->vp().document().pageCount();
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("# pages standing when the first is shown: %d\n", seiten);
    std::printf("MS journal_year_first_page %.2f\n", zeiten[1]);
    std::fflush(stdout);
}

const bool angemeldet = meldeFall(100, "journal_month_pdf", journalMonatPdf) &&
                        meldeFall(110, "list_3years_pdf", liste3JahrePdf) &&
                        meldeFall(120, "journal_year_first_page", journalJahrErsteSeite);

} // namespace
} // namespace zv::bench
