// The cash book on two business years of 1,000,000 bookings each and a firm of 1,000,000 documents:
// each step of the window against raw SQLite doing the same reads and writes on the same connection. Prints
// "MS <case> <milliseconds>" and "RATIO <case> <program / raw>" (bench_bericht.h). The openings of a year
// (open_first, year_switch) are compared with the cash book written in bare Qt (bare window below: the
// same menus, keys, boxes and lists, the month calendar, the panel's colours and the status bar, the
// same reads: the firm's lists, the year file opened exclusively, the balances the year file keeps,
// its count (once) and first booking; the firm file is attached for the voucher counter only when a
// new booking begins, on every side), "RATIO
// <case> <program / bare>", the raw reads alone an INFO line; open_first on a new
// connection to the firm file for each run on every side. Where the raw side is statements without the
// window's display (next_1000, find_date, movement_last, movement_edit) the raw figure is an INFO line,
// not a graded ratio. save_new: the firm numbers its vouchers, and on both sides a new booking moves the
// firm's voucher counter in its own transaction over the year file and the attached firm file (one
// commit over two files: a super-journal, both files synced). Goal: every step under 20 ms, every first
// opening under 50 ms, every ratio at most 1.5.
#include "app/state/global_state.h"
#include "bare_window.h"
#include "bench_bericht.h"
#include "bench_groesse.h"
#include "bookkeeping/cashbook/EditForm.h"
#include "bookkeeping/cashbook/KonSeekForm.h"
#include "bookkeeping/cashbook/KontoInp.h"
#include "bookkeeping/cashbook/RTransfer1.h"
#include "bookkeeping/cashbook/RechnAusw2.h"
#include "bookkeeping/cashbook/buchungsmaske.h"
#include "bookkeeping/cashbook/konListDaten.h"
#include "bookkeeping/store/gespeicherte_salden.h"
#include "bookkeeping/store/kassen_datei.h"
#include "bookkeeping/store/kassen_export.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "bookkeeping/store/kontostand.h"
#include "kalte_oeffnung.h"
#include "median.h"
#include "platform/db/core/german_collation.h"
#include "platform/db/database/database.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/messages/scripted_responder.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using zv::bench::bericht;

// ZV_BENCH_BUCHUNGEN sets another number of bookings per year (for profiling).
const int Anzahl = qEnvironmentVariableIsSet("ZV_BENCH_BUCHUNGEN")
                       ? qEnvironmentVariableIntValue("ZV_BENCH_BUCHUNGEN")
                       : 1'000'000;
// ZV_BENCH_LAEUFE sets another number of runs per case (for profiling).
const int Laeufe =
    qEnvironmentVariableIsSet("ZV_BENCH_LAEUFE") ? qEnvironmentVariableIntValue("ZV_BENCH_LAEUFE") : 3;
const int Dokumente = zv::bench::groesse(1'000'000, 800);
const int DokumenteJeTag = zv::bench::groesse(300, 1); // the small firm's reach 2017 too

// ZV_BENCH_NUR names the cases to run, separated by commas (the opening always runs).
bool nur(const char* fall)
{
    return !qEnvironmentVariableIsSet("ZV_BENCH_NUR") ||
           qEnvironmentVariable("ZV_BENCH_NUR").split(QLatin1Char(',')).contains(QLatin1String(fall));
}

double millis(const std::function<void(int lauf)>& schritt)
{
    std::vector<double> zeiten;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        schritt(lauf);
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    return zv::bench::median(zeiten);
}

using zv::bench::ausfuehren;
using zv::bench::vorbereiten;

// Every column of every row of a statement read, as a reader of the rows does.
long alleZeilen(sqlite3_stmt* stmt)
{
    long zeilen = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(stmt); ++i)
            (void)sqlite3_column_text(stmt, i);
        ++zeilen;
    }
    sqlite3_reset(stmt);
    return zeilen;
}

// A year file with `Anzahl` bookings over the year's days, places and accounts.
// A statement compiled, every row of it read and the statement finalized, as a connection opened anew
// compiles what it reads.
long einmal(sqlite3* db, const char* sql)
{
    sqlite3_stmt* stmt = vorbereiten(db, sql);
    const long zeilen = alleZeilen(stmt);
    sqlite3_finalize(stmt);
    return zeilen;
}

// The balances the year file keeps read as the cash book reads them: the tables looked up, the sums
// of the last pass in millionths and the movements since, each rounded to the cent, added to them by
// hand.
std::array<long long, 7> rohGehalteneSalden(sqlite3* db)
{
    einmal(db, "SELECT name, sql FROM sqlite_master WHERE name LIKE 'zvx\\_kassen%' ESCAPE '\\'");
    long long summe[7] = {};
    sqlite3_stmt* stand = vorbereiten(
        db, "SELECT buchungen, ohnePlatz, ort0, ort1, ort2, ort3, ort4, ort5, ort6 FROM zvx_kassenstand");
    while (sqlite3_step(stand) == SQLITE_ROW) {
        for (int ort = 0; ort < 7; ++ort)
            summe[ort] = sqlite3_column_int64(stand, 2 + ort);
    }
    sqlite3_finalize(stand);
    sqlite3_stmt* bewegung = vorbereiten(
        db, "SELECT Kasse_Bank, Ein_Aus IS 'E' COLLATE BINARY, Betrag, anzahl FROM zvx_kassenbewegung");
    while (sqlite3_step(bewegung) == SQLITE_ROW) {
        const int ort = sqlite3_column_int(bewegung, 0);
        const long long betrag = std::llround(sqlite3_column_double(bewegung, 2) * 100) * 10'000 *
                                 sqlite3_column_int64(bewegung, 3);
        if (ort >= 0 && ort < 7)
            summe[ort] += sqlite3_column_int(bewegung, 1) ? betrag : -betrag;
    }
    sqlite3_finalize(bewegung);
    return {summe[0], summe[1], summe[2], summe[3], summe[4], summe[5], summe[6]};
}

// A year's opening as the cash book reads it: the kept balances checked against the count of the
// bookings (the window shows the same count; the few movements since the last fold are read beside
// the sums and left there), read again for the balances shown, and the first booking read.
void rohJahrOeffnen(sqlite3* db)
{
    rohGehalteneSalden(db);
    einmal(db, "SELECT count(*) FROM EinAus_Tabelle");
    rohGehalteneSalden(db);
    einmal(db, "SELECT * FROM EinAus_Tabelle ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr LIMIT 1");
}

// A cell's text, empty for Null.
QString rohText(sqlite3_stmt* stmt, int spalte)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, spalte));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt, spalte)) : QString();
}

// Whole cents as "1.234,56".
QString rohGeld(long long cent)
{
    static const QLocale deutsch(QLocale::German);
    return deutsch.toString(double(cent) / 100, 'f', 2);
}

// A text in Windows-1252: Latin-1 and the 27 characters of 0x80 to 0x9F, "?" for every other.
QByteArray windows1252(const QString& text)
{
    static const char16_t oben[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        char b = '?';
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            b = char(c);
        else
            for (int k = 0; k < 32; ++k)
                if (oben[k] == c && c != 0)
                    b = char(0x80 + k);
        bytes[i] = b;
    }
    return bytes;
}

// The cash book written in bare Qt: its menus (five of them, 63 commands) and tool bar (11 keys),
// the booking's 12 labels, 9 boxes, 4 lists, the direction's two buttons and 3 push buttons, the
// balances of the 7 places and the year's line; the firm's lists read into it, the year file opened
// exclusively, the kept balances, the count and the first booking shown (it begins no booking, so
// it attaches no firm file, as the program attaches it only when a new booking begins).
class BareKassenbuch : public QDialog
{
  public:
    BareKassenbuch(sqlite3* firma, const QString& firmenPfad) : firma_(firma), firmenPfad_(firmenPfad)
    {
        setWindowTitle(QStringLiteral("Kassenbuch"));
        auto* haupt = new QVBoxLayout(this);
        haupt->setContentsMargins(0, 0, 0, 0);
        auto* menues = new QMenuBar(this);
        const std::pair<const char*, int> menuePunkte[] = {
            {"&Datei", 8}, {"Date&n", 17}, {"&Auswertungen", 29}, {"&Stammdaten", 5}, {"Elster", 2}};
        for (const auto& [titel, anzahl] : menuePunkte) {
            QMenu* menue = menues->addMenu(QString::fromUtf8(titel));
            for (int i = 0; i < anzahl; ++i)
                menue->addAction(QStringLiteral("Befehl %1").arg(i + 1));
        }
        menues->addAction(QStringLiteral("&Hilfe"));
        haupt->setMenuBar(menues);
        auto* leiste = new QToolBar(this);
        leiste->setIconSize(QSize(24, 24));
        for (int i = 0; i < 11; ++i)
            leiste->addAction(style()->standardIcon(QStyle::StandardPixmap(QStyle::SP_ArrowUp + i % 4)),
                              QStringLiteral("Taste %1").arg(i + 1));
        haupt->addWidget(leiste);
        // The panel in the main window's colour and the two groups on their light ground, each
        // coloured before its children are made.
        auto* flaeche = new QWidget(this);
        QPalette panel = flaeche->palette();
        const zv::GlobalState& g = zv::G();
        panel.setColor(QPalette::Window,
                       QColor(g.Farbe_Hauptfenster_R, g.Farbe_Hauptfenster_G, g.Farbe_Hauptfenster_B));
        flaeche->setPalette(panel);
        flaeche->setAutoFillBackground(true);
        const auto gruppe = [flaeche](const char* titel) {
            auto* neu = new QGroupBox(QString::fromUtf8(titel), flaeche);
            QPalette hell = neu->palette();
            hell.setColor(QPalette::Window, QColor(248, 248, 245));
            neu->setPalette(hell);
            neu->setAutoFillBackground(true);
            return neu;
        };
        auto* inhalt = new QHBoxLayout(flaeche);
        auto* buchung = gruppe("Buchung");
        auto* felder = new QGridLayout(buchung);
        const char* titel[] = {"Belegdatum", "Belegnummer", "Konto",        "Buchungstext",
                               "Steuersatz", "Betrag",      "Mwst",         "Kategorie",
                               "Kasse/Bank", "Empfänger",   "Verwendung 1", "Verwendung 2"};
        int box = 0, liste = 0;
        for (int i = 0; i < 12; ++i) {
            felder->addWidget(new QLabel(QString::fromUtf8(titel[i]), buchung), i, 0);
            if (i == 2 || i == 4 || i == 7 || i == 8) {
                listen_[liste] = new QComboBox(buchung);
                listen_[liste]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                felder->addWidget(listen_[liste++], i, 1);
            } else {
                boxen_[box] = new QLineEdit(buchung);
                boxen_[box]->setMaxLength(50);
                felder->addWidget(boxen_[box++], i, 1);
            }
        }
        boxen_[8] = new QLineEdit(buchung); // the voucher number's own box
        boxen_[8]->setMaxLength(8);
        felder->addWidget(boxen_[8], 0, 2);
        // The direction as a bold label while browsing; its two buttons and the push buttons only
        // while a booking is in hand, their room kept.
        richtung_ = new QLabel(buchung);
        QFont fett = richtung_->font();
        fett.setBold(true);
        richtung_->setFont(fett);
        felder->addWidget(richtung_, 5, 2);
        std::vector<QWidget*> verborgen;
        verborgen.push_back(new QRadioButton(QStringLiteral("Einnahme"), buchung));
        felder->addWidget(verborgen.back(), 12, 0);
        verborgen.push_back(new QRadioButton(QStringLiteral("Ausgabe"), buchung));
        felder->addWidget(verborgen.back(), 12, 1);
        auto* knoepfe = new QHBoxLayout;
        for (const char* knopf : {"Buchung suchen", "&Speichern", "&Abbrechen"}) {
            verborgen.push_back(new QPushButton(QString::fromUtf8(knopf), buchung));
            knoepfe->addWidget(verborgen.back());
        }
        felder->addLayout(knoepfe, 13, 0, 1, 2);
        for (QWidget* w : verborgen) {
            QSizePolicy platz = w->sizePolicy();
            platz.setRetainSizeWhenHidden(true);
            w->setSizePolicy(platz);
            w->hide();
        }
        inhalt->addWidget(buchung, 1);
        auto* rechts = new QVBoxLayout;
        auto* kalender = new QCalendarWidget(flaeche);
        kalender->setGridVisible(true);
        kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
        kalender->setFirstDayOfWeek(Qt::Monday);
        kalender->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        kalender->setSelectedDate(QDate::currentDate());
        kalender->setDateEditEnabled(false);
        rechts->addWidget(kalender);
        auto* salden = gruppe("Kontostand");
        auto* saldenFelder = new QGridLayout(salden);
        for (int ort = 0; ort < 7; ++ort) {
            orte_[ort] = new QLabel(salden);
            saldenFelder->addWidget(orte_[ort], ort, 0);
            salden_[ort] = new QLabel(salden);
            salden_[ort]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            saldenFelder->addWidget(salden_[ort], ort, 1);
        }
        auto* linie = new QFrame(salden);
        linie->setFrameShape(QFrame::HLine);
        saldenFelder->addWidget(linie, 7, 0, 1, 2);
        jahrLabel_ = new QLabel(salden);
        jahrLabel_->setFont(fett);
        saldenFelder->addWidget(new QLabel(QStringLiteral("Jahr:"), salden), 8, 0);
        saldenFelder->addWidget(jahrLabel_, 8, 1, Qt::AlignRight);
        saldenFelder->addWidget(new QLabel(QStringLiteral("Währung:"), salden), 9, 0);
        saldenFelder->addWidget(new QLabel(QStringLiteral("EUR"), salden), 9, 1, Qt::AlignRight);
        rechts->addWidget(salden);
        rechts->addStretch(1);
        inhalt->addLayout(rechts);
        haupt->addWidget(flaeche, 1);
        // The status bar: the year's file, its count of bookings and today's date.
        auto* leisteUnten = new QStatusBar(this);
        leisteUnten->setSizeGripEnabled(false);
        dateiLabel_ = new QLabel(leisteUnten);
        leisteUnten->addWidget(dateiLabel_, 2);
        anzahlLabel_ = new QLabel(leisteUnten);
        leisteUnten->addWidget(anzahlLabel_, 1);
        leisteUnten->addPermanentWidget(
            new QLabel(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), leisteUnten));
        leisteUnten->addWidget(new QLabel(leisteUnten), 2);
        haupt->addWidget(leisteUnten);
        ladeFirma();
    }
    ~BareKassenbuch() override { schliesse(); }

    // The year's file opened and shown (the window is shown on its first opening).
    void oeffne(int jahr)
    {
        schliesse();
        jahr_.emplace(zv::db::Database::open(zv::kasse::kassenDateiPfad(firmenPfad_, jahr), true));
        sqlite3* db = jahr_->handle();
        rohGehalteneSalden(db);
        // One count: the kept balances checked against it, and the window shows it.
        sqlite3_stmt* anzahl = vorbereiten(db, "SELECT count(*) FROM EinAus_Tabelle");
        sqlite3_step(anzahl);
        const long long buchungen = sqlite3_column_int64(anzahl, 0);
        sqlite3_finalize(anzahl);
        const std::array<long long, 7> stand = rohGehalteneSalden(db);
        sqlite3_stmt* erste = vorbereiten(
            db, "SELECT Belegdatum, Belegnummer, Buchungstext, Betrag, Mwst, Empf_Vendr, Verwzweck1, "
                "Verwzweck2, Afa_Konto, Steuersatz, Kategorie, Kasse_Bank, Ein_Aus FROM "
                "EinAus_Tabelle ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr LIMIT 1");
        if (sqlite3_step(erste) == SQLITE_ROW) {
            for (int i = 0; i < 8; ++i) {
                const QVariant wert = spalte(erste, i);
                boxen_[i]->setText(i == 3 || i == 4 ? zv::bench::bareText(wert.toDouble()) : wert.toString());
            }
            listen_[0]->setCurrentIndex(int(kontonummern_.indexOf(sqlite3_column_int(erste, 8))));
            listen_[1]->setCurrentIndex(sqlite3_column_int(erste, 9));
            listen_[2]->setCurrentIndex(sqlite3_column_int(erste, 10));
            listen_[3]->setCurrentIndex(sqlite3_column_int(erste, 11));
            const QVariant richtung = spalte(erste, 12);
            richtung_->setText(richtung.toString() == QLatin1String("E") ? QStringLiteral("Einnahme")
                                                                         : QStringLiteral("Ausgabe"));
        }
        sqlite3_finalize(erste);
        for (int ort = 0; ort < 7; ++ort)
            salden_[ort]->setText(zv::bench::bareText(double(stand[std::size_t(ort)]) / 1e6));
        jahrLabel_->setText(QString::number(jahr));
        dateiLabel_->setText(QFileInfo(zv::kasse::kassenDateiPfad(firmenPfad_, jahr)).fileName());
        anzahlLabel_->setText(QStringLiteral("Datensätze: %1").arg(buchungen));
    }
    sqlite3* jahrHandle() const { return jahr_->handle(); }
    void schliesse() { jahr_.reset(); }

  private:
    static QVariant spalte(sqlite3_stmt* stmt, int i)
    {
        switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, i);
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
        }
    }
    // The firm's lists (accounts, tax rates, places, categories), its columns checked, the copy
    // flags and the voucher counter read.
    void ladeFirma()
    {
        einmal(firma_, "PRAGMA table_info(Konten_Tabelle)");
        sqlite3_stmt* konten =
            vorbereiten(firma_, "SELECT Kontonummer, Bezeichnung FROM Konten_Tabelle ORDER BY Kontonummer");
        while (sqlite3_step(konten) == SQLITE_ROW) {
            kontonummern_ << sqlite3_column_int(konten, 0);
            listen_[0]->addItem(
                QStringLiteral("(%1) %2")
                    .arg(sqlite3_column_int(konten, 0))
                    .arg(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(konten, 1)))));
        }
        sqlite3_finalize(konten);
        sqlite3_stmt* saetze = vorbereiten(
            firma_, "SELECT Bezeichnung, Kurzbezeichnung, Steuersatz FROM Ust_Tabelle ORDER BY rowid");
        for (int reihe = 0; sqlite3_step(saetze) == SQLITE_ROW; ++reihe)
            listen_[1]->addItem(QStringLiteral("%1:%2").arg(reihe).arg(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(saetze, 1)))));
        sqlite3_finalize(saetze);
        for (int i = 0; i < 10; ++i)
            listen_[2]->addItem(QStringLiteral("Kategorie %1").arg(i));
        for (int ort = 0; ort < 7; ++ort) {
            listen_[3]->addItem(QStringLiteral("Ort %1").arg(ort));
            orte_[ort]->setText(QStringLiteral("Ort %1").arg(ort));
        }
        einmal(firma_, "SELECT Duplizieren FROM Konto_DuplAusw_Tabelle ORDER BY rowid LIMIT 10");
        einmal(firma_, "SELECT Anfangsbelegnummer FROM Belegnummer_Tabelle ORDER BY rowid LIMIT 1");
    }

    sqlite3* firma_;
    QString firmenPfad_;
    std::optional<zv::db::Database> jahr_;
    std::array<QLineEdit*, 9> boxen_{};
    std::array<QComboBox*, 4> listen_{};
    std::array<QLabel*, 7> orte_{}, salden_{};
    QLabel *richtung_ = nullptr, *jahrLabel_ = nullptr, *dateiLabel_ = nullptr, *anzahlLabel_ = nullptr;
    QList<int> kontonummern_;
};

void fuelleJahr(const QString& pfad, int jahr)
{
    sqlite3* db = nullptr;
    sqlite3_open(pfad.toUtf8().constData(), &db);
    zv::db::registerGermanCollation(db); // the voucher numbers' index is in the German collation
    ausfuehren(db, "BEGIN");
    sqlite3_stmt* neu = vorbereiten(
        db,
        "INSERT INTO EinAus_Tabelle (Belegdatum, Belegnummer, Afa_Konto, Buchungstext, Steuersatz, Betrag, "
        "Mwst, Kategorie, Kasse_Bank, Empf_Vendr, Verwzweck1, Verwzweck2, Ein_Aus, Sort_Datum1, Sort_Datum2, "
        "Ident_Nr) VALUES (?, ?, ?, 'Buchung', 2, ?, ?, 0, ?, 'Empfänger', 'Zweck', NULL, ?, ?, ?, ?)");
    const int konten[] = {4400, 8400, 1360};
    for (int i = 1; i <= Anzahl; ++i) {
        const int tag = (i * 365LL / Anzahl) % 365;
        const QDate datum = QDate(jahr, 1, 1).addDays(tag);
        const double betrag = 1 + (i % 997) * 1.37;
        const std::string text = datum.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
        const std::string nummer = std::to_string(i);
        sqlite3_bind_text(neu, 1, text.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(neu, 2, nummer.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(neu, 3, konten[i % 3]);
        sqlite3_bind_double(neu, 4, betrag);
        sqlite3_bind_double(neu, 5, std::round(betrag * 19 / 119 * 100) / 100);
        sqlite3_bind_int(neu, 6, i % 7);
        sqlite3_bind_text(neu, 7, i % 3 == 1 ? "E" : "A", -1, SQLITE_STATIC);
        sqlite3_bind_int(neu, 8, datum.year() * 10000 + datum.month() * 100 + datum.day());
        sqlite3_bind_int(neu, 9, 20170101);
        sqlite3_bind_int(neu, 10, i);
        sqlite3_step(neu);
        sqlite3_reset(neu);
    }
    sqlite3_finalize(neu);
    ausfuehren(db, "COMMIT");
    sqlite3_close(db);
}

// `Dokumente` documents, 300 a day from 1 January 2016 on: every tenth a quote, the others orders and
// invoices, every tenth of them open.
void fuelleBelege(sqlite3* db)
{
    ausfuehren(db, "BEGIN");
    const std::string sql =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(Dokumente) + "), t(i, tag) AS (SELECT i, date('2016-01-01', '+' || (i / " +
        std::to_string(DokumenteJeTag) +
        ") || ' days') FROM n) "
        "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, Rechnungsnummer, Kundennummer, "
        "Anschrift1, Anschrift3, Anschrift4, SummeNetto, SummeBrutto, Zahlungsdatum, Zahlungsweg, "
        "R_SortDatum) SELECT CASE WHEN i % 10 = 0 THEN 1 ELSE 2 END, CASE WHEN i % 10 = 1 THEN 0 ELSE 1 END, "
        "tag || ' 00:00:00', printf('%07d', i), printf('K%06d', i % 50000), 'Kunde ' || i, "
        "'Lindenweg ' || (i % 200), '10115 Berlin', '100,00', '119,00', tag || ' 00:00:00', 'Bar', "
        "CAST(strftime('%Y%m%d', tag) AS INTEGER) FROM t";
    ausfuehren(db, sql.c_str());
    ausfuehren(db, "COMMIT");
}

// The firm's tax rate, accounts and documents, and its years 2017 and 2018 of `Anzahl` bookings each.
void fuelleFirma(const QString& firma)
{
    zv::GlobalState& g = zv::G();
    g.FirmenDB->execute(
        QStringLiteral("INSERT INTO Ust_Tabelle (Bezeichnung, Kurzbezeichnung, Steuersatz, In_Hundert) "
                       "VALUES ('voll', '19 %', '19,00', 0)"));
    for (const auto& [nummer, name, art] :
         {std::tuple{4400, "Bürobedarf", "A"}, std::tuple{8400, "Erlöse", "E"},
          std::tuple{1360, "Geldtransit", "N"}})
        g.FirmenDB->execute(
            QStringLiteral("INSERT INTO Konten_Tabelle (Kontonummer, Bezeichnung, Steuersatz, EA_Konto) "
                           "VALUES (?, ?, 2, ?)"),
            {nummer, QString::fromUtf8(name), QString::fromLatin1(art)});
    // The firm numbers its vouchers: each new booking takes the counter's number and moves it on.
    g.FirmenDB->execute(QStringLiteral("INSERT INTO Belegnummer_Tabelle (Anfangsbelegnummer) VALUES (1)"));
    fuelleBelege(g.FirmenDB->handle());
    for (int jahr : {2017, 2018}) {
        zv::kasse::Kassenbuchjahr anlegen(firma);
        anlegen.oeffne(jahr);
        anlegen.KonDBClose();
        fuelleJahr(zv::kasse::kassenDateiPfad(firma, jahr), jahr);
        // Opened once as the cash book opens it, which folds the movements of the bookings just
        // written into the kept balances: every timed opening finds the year as the program left it.
        anlegen.oeffne(jahr);
        anlegen.KonDBClose();
    }
    // The files written to the disk before anything is timed, so that no side's clock runs while
    // the system still writes them back (the program's side, timed first, paid for that).
    ::sync();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"open_unkept", "open_first", "year_switch", "takeover_open"});
    zv::bench::schritte({"save_new", "find_date", "movement_last", "movement_edit"});
    zv::bench::schritte({{"next_1000", 50}});
    QTemporaryDir ordner;
    zv::GlobalState& g = zv::G();
    // ZV_BENCH_ORDNER names a folder kept between runs: the firm and its two years are written there
    // once and opened as they are afterwards (with the same ZV_BENCH_BUCHUNGEN).
    const QString firmenOrdner = qEnvironmentVariableIsSet("ZV_BENCH_ORDNER")
                                     ? qEnvironmentVariable("ZV_BENCH_ORDNER")
                                     : ordner.path();
    const QString firma = QDir(firmenOrdner).filePath(QStringLiteral("Firma.mdb"));
    const bool vorhanden = QFileInfo::exists(firma);
    if (!vorhanden)
        zv::schema::createFirmDatabase(firma);
    g.FirmenDB = zv::db::Database::open(firma);
    g.DB_Pfad = firma;
    g.DB_Offen = true;
    g.Homewaehrung = QStringLiteral("EUR");
    if (!vorhanden)
        fuelleFirma(firma);
    zv::ui::ScriptedResponder meldungen;
    zv::ui::ModalResponder dialoge;
    std::printf("# %d bookings in each of the years 2017 and 2018\n", Anzahl);

    // Opening: the firm's lists, the year file, the balances and the first booking shown; each run on
    // a connection of its own to the firm file, on both sides.
    std::unique_ptr<zv::kasse::KontoInp> fenster;
    const double oeffnen = zv::bench::kaltGemessenProgramm(firma, Laeufe, [&] {
        fenster.reset();
        fenster = std::make_unique<zv::kasse::KontoInp>(nullptr, 2017);
        fenster->show();
        QApplication::processEvents();
    });
    fenster.reset();
    const double oeffnenBare = zv::bench::kaltGemessen(firma, Laeufe, [&](sqlite3* firmenHandle) {
        BareKassenbuch bare(firmenHandle, firma);
        bare.oeffne(2017);
        bare.show();
        QApplication::processEvents();
    });
    const double oeffnenRoh = zv::bench::kaltGemessen(firma, Laeufe, [&](sqlite3*) {
        const zv::db::Database jahr = zv::db::Database::open(zv::kasse::kassenDateiPfad(firma, 2017), true);
        rohJahrOeffnen(jahr.handle());
    });
    fenster = std::make_unique<zv::kasse::KontoInp>(nullptr, 2017);
    fenster->show();
    QApplication::processEvents();
    // The opening of a year whose file keeps no balances (made by an older version or another program):
    // the window shown with the year's first booking (open_unkept), its balances following from one
    // pass over the bookings in steps between the window's events, kept from then on (the time until
    // they are shown an INFO line).
    if (nur("open_unkept")) {
        const QByteArray jahrPfad = zv::kasse::kassenDateiPfad(firma, 2017).toUtf8();
        std::vector<double> zeiten, bisSalden;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            fenster.reset();
            sqlite3* aelter = nullptr;
            sqlite3_open(jahrPfad.constData(), &aelter);
            ausfuehren(aelter,
                       "DROP TRIGGER IF EXISTS zvx_kassenbewegung_neu; "
                       "DROP TRIGGER IF EXISTS zvx_kassenbewegung_weg; "
                       "DROP TRIGGER IF EXISTS zvx_kassenbewegung_geaendert; "
                       "DROP TABLE IF EXISTS zvx_kassenstand; DROP TABLE IF EXISTS zvx_kassenbewegung");
            sqlite3_close(aelter);
            QElapsedTimer uhr;
            uhr.start();
            fenster = std::make_unique<zv::kasse::KontoInp>(nullptr, 2017);
            fenster->show();
            QApplication::processEvents();
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
            while (fenster->jahr().saldenFolgen())
                QApplication::processEvents();
            QApplication::processEvents();
            bisSalden.push_back(double(uhr.nsecsElapsed()) / 1e6);
            if (lauf == 0)
                std::printf("# open_unkept: balance of Kasse %s once summed\n",
                            qPrintable(fenster->Label4(5)->text()));
        }
        zv::bench::zeit("open_unkept", zv::bench::median(zeiten));
        std::printf("INFO open_unkept_balances %.2f ms until the balances are shown\n",
                    zv::bench::median(bisSalden));
    }
    sqlite3* roh = fenster->jahr().datenbank().handle();
    // The raw statements on the year's connection, finalised before the year is switched: the
    // connection can only close (and give up its lock) without them.
    std::vector<sqlite3_stmt*> rohe;
    const auto rohVorbereiten = [&](const char* sql) { return rohe.emplace_back(vorbereiten(roh, sql)); };
    sqlite3_stmt* salden = rohVorbereiten("SELECT Kasse_Bank, Ein_Aus, Betrag FROM EinAus_Tabelle");
    // The balances summed in whole cents by hand.
    const auto rohSalden = [&] {
        long long summe[7] = {};
        while (sqlite3_step(salden) == SQLITE_ROW) {
            const int ort = sqlite3_column_int(salden, 0);
            const bool ein =
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(salden, 1))) == "E";
            const long long cent = std::llround(sqlite3_column_double(salden, 2) * 100);
            summe[ort] += ein ? cent : -cent;
        }
        sqlite3_reset(salden);
        return summe[0];
    };
    std::printf("# open_first: every side opens the year file and reads the balances "
                "the year file keeps\n");
    zv::bench::vergleich("open_first", oeffnen, oeffnenBare, oeffnenRoh);

    // 1,000 steps with Next, each booking shown.
    if (nur("next_1000")) {
        zv::db::Recordset& rs = fenster->session()->recordset();
        const auto start = [](int lauf) { return long(Anzahl) / 7 * (lauf + 1); };
        const double programm = millis([&](int lauf) {
            rs.setAbsolutePosition(start(lauf));
            for (int i = 0; i < 1000; ++i)
                fenster->NextDaten();
            QApplication::processEvents();
        });
        sqlite3_stmt* folge = rohVorbereiten(
            "SELECT * FROM EinAus_Tabelle ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr LIMIT 1001 OFFSET ?");
        zv::bench::ungleich("next_1000", "the raw side walks OFFSET and shows nothing", programm,
                            millis([&](int lauf) {
                                sqlite3_bind_int64(folge, 1, start(lauf) + 3 * Anzahl / 7);
                                alleZeilen(folge);
                            }));
    }

    // A new booking saved (the next one begins at once; the year is not read again).
    if (nur("save_new")) {
        using namespace zv::kasse::maskenfeld;
        fenster->AddDaten();
        zv::kasse::Buchungsmaske& maske = *fenster->maske();
        const double programm = millis([&](int) {
            maske.Text1(Datum)->setText(QStringLiteral("05.03.2017"));
            maske.waehleKonto(1);
            maske.Text1(Betrag)->setText(QStringLiteral("119,00"));
            maske.Combo1(Ort)->setCurrentIndex(5);
            fenster->SaveDaten();
        });
        fenster->CancelDaten();
        // The raw save keeps the same guarantee as the program's: the firm's voucher counter is read and
        // moved on in the booking's own transaction over the year file and the attached firm file, so
        // that both commit as one (the same connection, journal modes and syncs).
        sqlite3_stmt* beginn = rohVorbereiten("BEGIN IMMEDIATE");
        sqlite3_stmt* zaehler =
            rohVorbereiten("SELECT Anfangsbelegnummer FROM firma.Belegnummer_Tabelle ORDER BY rowid LIMIT 1");
        sqlite3_stmt* weiter =
            rohVorbereiten("UPDATE firma.Belegnummer_Tabelle SET Anfangsbelegnummer = ? "
                           "WHERE rowid = (SELECT min(rowid) FROM firma.Belegnummer_Tabelle)");
        sqlite3_stmt* neu = rohVorbereiten(
            "INSERT INTO EinAus_Tabelle (Belegdatum, Belegnummer, Afa_Konto, Steuersatz, Betrag, Mwst, "
            "Kasse_Bank, Ein_Aus, Sort_Datum1, Sort_Datum2, Ident_Nr) VALUES ('05.03.2017', ?, 4400, 2, 119, "
            "19, 5, 'A', 20170305, 20170305, (SELECT max(Ident_Nr) + 1 FROM EinAus_Tabelle))");
        sqlite3_stmt* ende = rohVorbereiten("COMMIT");
        bericht("save_new", programm, millis([&](int) {
                    sqlite3_step(beginn);
                    sqlite3_reset(beginn);
                    sqlite3_step(zaehler);
                    const sqlite3_int64 stand = sqlite3_column_int64(zaehler, 0);
                    sqlite3_reset(zaehler);
                    sqlite3_bind_double(weiter, 1, double(stand + 1));
                    sqlite3_step(weiter);
                    sqlite3_reset(weiter);
                    const std::string nummer = std::to_string(stand);
                    sqlite3_bind_text(neu, 1, nummer.c_str(), -1, SQLITE_TRANSIENT);
                    sqlite3_step(neu);
                    sqlite3_reset(neu);
                    sqlite3_step(ende);
                    sqlite3_reset(ende);
                }));
    }

    // The search for the first booking of a day, answered in the search dialog.
    if (nur("find_date")) {
        const double programm = millis([&](int lauf) {
            dialoge.next([lauf](QDialog& dialog) {
                auto& suche = dynamic_cast<zv::kasse::KonSeekForm&>(dialog);
                suche.cEdit(0)->setText(QStringLiteral("%1.06.2017").arg(10 + lauf));
                suche.FilterButton()->click();
            });
            fenster->SeekDaten();
        });
        sqlite3_stmt* tag = rohVorbereiten("SELECT * FROM EinAus_Tabelle WHERE Sort_Datum1 = ? "
                                           "ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr LIMIT 1");
        zv::bench::ungleich("find_date", "the raw side is one statement without the search dialog or window",
                            programm, millis([&](int lauf) {
                                sqlite3_bind_int(tag, 1, 20170620 + lauf);
                                alleZeilen(tag);
                            }));
    }

    // Balances: the program's exact sums in one pass (a year file that keeps none) against the sums in
    // cents by hand; then the balances as the cash book reads them from the year file.
    if (nur("balances")) {
        bericht("balances", millis([&](int) { zv::kasse::zaehleSalden(fenster->jahr().datenbank()); }),
                millis([&](int) { rohSalden(); }));
        zv::bench::zeit("balances_kept",
                        millis([&](int) { zv::kasse::Berechne_Kontostand(fenster->jahr().datenbank()); }));
    }

    // The year's text export against the same rows read and written by hand.
    if (nur("export_year")) {
        const QString datei = QDir(firmenOrdner).filePath(QStringLiteral("export.txt"));
        const double programm = millis([&](int) {
            zv::kasse::schreibeKassenExport(datei, *g.FirmenDB, fenster->jahr(), {}, g.Firmenbanken);
        });
        sqlite3_stmt* alle = rohVorbereiten(
            "SELECT Belegdatum, Belegnummer, Afa_Konto, Buchungstext, Steuersatz, Betrag, Mwst, Kategorie, "
            "Kasse_Bank, Empf_Vendr, Verwzweck1, Verwzweck2, Ein_Aus FROM EinAus_Tabelle "
            "ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr");
        const QString rohDatei = QDir(firmenOrdner).filePath(QStringLiteral("roh.txt"));
        const QString kopf = zv::kasse::kassenExportKopf().join(QLatin1Char(';')) + QStringLiteral(";\r\n");
        bericht("export_year", programm, millis([&](int) {
                    // The accounts' names, then every booking as the export writes it: the account's
                    // name beside its number, amounts as "1.234,56", the place's name, texts that a
                    // spreadsheet would take for a formula marked, values holding the separator or a
                    // quote quoted, the line in Windows-1252.
                    QHash<qint64, QString> namen;
                    sqlite3_stmt* konten = vorbereiten(g.FirmenDB->handle(),
                                                       "SELECT Kontonummer, Bezeichnung FROM Konten_Tabelle");
                    while (sqlite3_step(konten) == SQLITE_ROW)
                        namen.insert(sqlite3_column_int64(konten, 0), rohText(konten, 1));
                    sqlite3_finalize(konten);
                    QFile aus(rohDatei);
                    aus.open(QIODevice::WriteOnly);
                    aus.write(windows1252(kopf));
                    QString zeile;
                    const auto wert = [&](const QString& text, bool alsText) {
                        QString w = text;
                        if (alsText && !w.isEmpty() && QStringLiteral("=+-@").contains(w.front()))
                            w.prepend(QLatin1Char('\''));
                        if (w.contains(QLatin1Char(';')) || w.contains(QLatin1Char('"')) ||
                            w.contains(QLatin1Char('\n')) || w.contains(QLatin1Char('\r')))
                            w = QLatin1Char('"') + w.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                                QLatin1Char('"');
                        zeile += w;
                        zeile += QLatin1Char(';');
                    };
                    const auto zahl = [&](int spalte) {
                        return sqlite3_column_type(alle, spalte) == SQLITE_NULL
                                   ? QString()
                                   : QString::number(qint64(sqlite3_column_double(alle, spalte)));
                    };
                    const auto geld = [&](int spalte) {
                        return sqlite3_column_type(alle, spalte) == SQLITE_NULL
                                   ? QString()
                                   : rohGeld(std::llround(sqlite3_column_double(alle, spalte) * 100));
                    };
                    while (sqlite3_step(alle) == SQLITE_ROW) {
                        zeile.clear();
                        const bool mitKonto = sqlite3_column_type(alle, 2) != SQLITE_NULL;
                        wert(rohText(alle, 0), true);
                        wert(rohText(alle, 1), true);
                        wert(zahl(2), false);
                        wert(mitKonto ? namen.value(sqlite3_column_int64(alle, 2)) : QString(), true);
                        wert(rohText(alle, 3), true);
                        wert(zahl(4), false);
                        wert(geld(5), false);
                        wert(geld(6), false);
                        wert(zahl(7), false);
                        const int ort = sqlite3_column_int(alle, 8);
                        wert(ort == 5   ? QStringLiteral("Kasse")
                             : ort == 6 ? QStringLiteral("Sonstiges")
                                        : g.Firmenbanken[std::size_t(std::clamp(ort, 0, 4))].Bankname,
                             true);
                        for (int spalte = 9; spalte <= 12; ++spalte)
                            wert(rohText(alle, spalte), true);
                        zeile += QStringLiteral("\r\n");
                        aus.write(windows1252(zeile));
                    }
                    sqlite3_reset(alle);
                }));
    }

    // The movement list of all places, on its last row; then a booking edited from it and found again.
    if (nur("movement")) {
        std::unique_ptr<zv::kasse::konListDaten> liste;
        const double programm = millis([&](int) {
            liste.reset();
            liste = std::make_unique<zv::kasse::konListDaten>(fenster->jahr().datenbank(), 2017);
            liste->show();
            zv::ui::BoundGrid* grid = liste->sevgrid1();
            grid->setCurrentRecordRow(grid->gridModel().rowCount() - 1);
            QApplication::processEvents();
        });
        sqlite3_stmt* anzahl = rohVorbereiten("SELECT count(*) FROM EinAus_Tabelle");
        sqlite3_stmt* letzte = rohVorbereiten("SELECT * FROM EinAus_Tabelle ORDER BY Sort_Datum1 DESC, "
                                              "Belegnummer DESC, Ident_Nr DESC LIMIT 40");
        zv::bench::ungleich("movement_last", "the raw side is two statements without the window", programm,
                            millis([&](int) {
                                alleZeilen(anzahl);
                                alleZeilen(letzte);
                            }));

        const double bearbeiten = millis([&](int lauf) {
            dialoge.next([lauf](QDialog& dialog) {
                auto& editor = dynamic_cast<zv::kasse::EditForm&>(dialog);
                editor.maske()
                    ->Text1(zv::kasse::maskenfeld::Empfaenger)
                    ->setText(QStringLiteral("Lauf %1").arg(lauf));
                editor.SaveButton()->click();
            });
            liste->bearbeite(Anzahl / 2);
            QApplication::processEvents();
        });
        sqlite3_stmt* eine = rohVorbereiten("SELECT * FROM EinAus_Tabelle WHERE Ident_Nr = ?");
        sqlite3_stmt* aendern = rohVorbereiten("UPDATE EinAus_Tabelle SET Empf_Vendr = ? WHERE Ident_Nr = ?");
        zv::bench::ungleich("movement_edit", "the raw side is statements without the edit dialog or list",
                            bearbeiten, millis([&](int lauf) {
                                sqlite3_bind_int(eine, 1, Anzahl / 2);
                                alleZeilen(eine);
                                sqlite3_bind_text(aendern, 1, "Lauf", -1, SQLITE_STATIC);
                                sqlite3_bind_int(aendern, 2, Anzahl / 2 + lauf);
                                sqlite3_step(aendern);
                                sqlite3_reset(aendern);
                                alleZeilen(anzahl);
                                alleZeilen(letzte);
                            }));
    }

    for (sqlite3_stmt* anweisung : rohe)
        sqlite3_finalize(anweisung);
    // The switch to the next year (1,000,000 bookings) and back, the balances and first booking shown.
    if (nur("year_switch")) {
        std::vector<double> zeiten;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            for (int schritt : {1, -1}) {
                QElapsedTimer uhr;
                uhr.start();
                fenster->wechsleJahr(schritt);
                QApplication::processEvents();
                zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
            }
        }
        std::printf(
            "# year_switch: the year file opened exclusively, the kept balances, "
            "count and first booking; the bare window does the same, the raw side opens the year file "
            "and reads the same\n");
        QStringList texte = meldungen.shownTexts();
        texte.removeDuplicates();
        if (!texte.isEmpty())
            std::printf("# messages: %s\n", qPrintable(texte.join(QLatin1Char('|'))));
        const double programm = zv::bench::median(zeiten);
        fenster.reset();
        std::vector<double> bareZeiten;
        {
            BareKassenbuch bare(g.FirmenDB->handle(), firma);
            bare.oeffne(2017);
            bare.show();
            QApplication::processEvents();
            for (int lauf = 0; lauf < Laeufe; ++lauf) {
                for (int jahr : {2018, 2017}) {
                    QElapsedTimer uhr;
                    uhr.start();
                    bare.oeffne(jahr);
                    QApplication::processEvents();
                    bareZeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
                }
            }
        }
        const QString naechstes = zv::kasse::kassenDateiPfad(firma, 2018);
        zv::bench::vergleich("year_switch", programm, zv::bench::median(bareZeiten), millis([&](int) {
                                 const zv::db::Database jahr = zv::db::Database::open(naechstes, true);
                                 rohJahrOeffnen(jahr.handle());
                             }));
        fenster = std::make_unique<zv::kasse::KontoInp>(nullptr, 2017);
        fenster->show();
        QApplication::processEvents();
    }
    // The invoices of 2017 (about 98,000 of the 1,000,000 documents) chosen and shown in the
    // takeover window, its first invoice in the booking boxes.
    if (nur("takeover_open")) {
        std::vector<double> zeiten;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            QElapsedTimer uhr;
            dialoge.next([&uhr](QDialog& dialog) {
                auto& auswahl = dynamic_cast<zv::kasse::RechnAusw2&>(dialog);
                auswahl.Text1[0]->setText(QStringLiteral("01.01.2017"));
                auswahl.Text1[1]->setText(QStringLiteral("31.12.2017"));
                uhr.start();
                auswahl.OKButton->click();
            });
            dialoge.next([&](QDialog& dialog) {
                QApplication::processEvents();
                zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
                auto& uebernahme = dynamic_cast<zv::kasse::RTransfer1&>(dialog);
                std::printf("# takeover_open: %d invoices, the first one %s\n",
                            uebernahme.sevgrid1->gridModel().rowCount(),
                            qPrintable(uebernahme.maske->Text1(zv::kasse::maskenfeld::Text)->text()));
                dialog.reject();
            });
            zv::kasse::uebernimmRechnungen(fenster->jahr(), *g.FirmenDB, fenster.get());
        }
        zv::bench::zeit("takeover_open", zv::bench::median(zeiten));
    }
    fenster.reset();
    return 0;
}
