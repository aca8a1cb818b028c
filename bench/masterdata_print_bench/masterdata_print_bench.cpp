// Printing master data: 10,000 customers as address labels (3 × 8 on A4) and as the customer list,
// 10,000 suppliers as A6 cards (four on A4), each to PDF through the program's print run against
// QPdfWriter drawing the same texts and lines ("RATIO labels_pdf_10k", "RATIO list_pdf_10k",
// "RATIO cards_pdf_10k", goal at most 2). With 1,000,000 customers: the marking grid showing its
// first rows ("MS marking_open"), a marking of 3 customers when 1,000 were marked before
// ("MS marking_confirm") and the labels of the 3 marked customers to PDF ("MS marked_labels_3"),
// goal under 200 ms each.
#include "app/state/global_state.h"
#include "bench_bericht.h"
#include "bench_groesse.h"
#include "masterdata/selection/PrintAusw.h"
#include "masterdata/selection/druckmarkierung.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/selection/row_selection.h"
#include "masterdata/prints/stammdatendruck.h"
#include "platform/db/database/database.h"
#include "platform/db/core/german_collation.h"
#include "platform/report/ui/job.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/messages/scripted_responder.h"
#include "roh_lesen.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace
{

using zv::bench::ausfuehren;
using zv::bench::bericht;
using zv::bench::vorbereiten;

const int Gedruckte = zv::bench::groesse(10'000, 100);
// ZV_BENCH_KUNDEN sets another number of customers for the marking (for profiling).
const int Kunden = qEnvironmentVariableIsSet("ZV_BENCH_KUNDEN")
                       ? qEnvironmentVariableIntValue("ZV_BENCH_KUNDEN")
                       : 1'000'000;
constexpr int Laeufe = 3;

double millis(const std::function<void(int lauf)>& schritt)
{
    std::vector<double> zeiten;
    for (int lauf = 0; lauf < Laeufe; ++lauf) {
        QElapsedTimer uhr;
        uhr.start();
        schritt(lauf);
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

void nurMs(const char* fall, double ms)
{
    std::printf("MS %s %.2f\n", fall, ms);
    std::fflush(stdout);
}

std::string nummer(const char* vorne, int i)
{
    char text[16];
    std::snprintf(text, sizeof text, "%s%07d", vorne, i);
    return text;
}

// `anzahl` customers or suppliers with their address, phone and mail filled.
void fuelle(const QString& pfad, const char* tabelle, const char* schluessel, int anzahl)
{
    sqlite3* db = nullptr;
    sqlite3_open(pfad.toUtf8().constData(), &db);
    zv::db::registerGermanCollation(db); // the names' indexes are in the German collation
    ausfuehren(db, "BEGIN");
    const std::string sql = std::string("INSERT INTO ") + tabelle + " (" + schluessel +
                            ", Name_Firma, Zusatz, Strasse, Plz, Ort, Telefon, E_Mail, Statist1) "
                            "VALUES (?, ?, 'Zusatz', ?, ?, ?, '0221 12345', 'info@beispiel.de', 0)";
    sqlite3_stmt* neu = vorbereiten(db, sql.c_str());
    const char* namen[] = {"Bäckerei Schäfer", "Müller GmbH", "Ärztehaus Nord", "Straßenbau Weiß"};
    const char* orte[] = {"Köln", "München", "Düsseldorf", "Görlitz"};
    for (int i = 1; i <= anzahl; ++i) {
        const std::string schl = nummer(tabelle[0] == 'K' ? "K" : "L", i);
        const std::string name = std::string(namen[i % 4]) + " " + std::to_string(i);
        const std::string strasse = "Hauptstraße " + std::to_string(i % 200 + 1);
        const std::string plz = std::to_string(10000 + i % 89999);
        sqlite3_bind_text(neu, 1, schl.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(neu, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(neu, 3, strasse.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(neu, 4, plz.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(neu, 5, orte[i % 4], -1, SQLITE_STATIC);
        sqlite3_step(neu);
        sqlite3_reset(neu);
    }
    sqlite3_finalize(neu);
    ausfuehren(db, "COMMIT");
    sqlite3_close(db);
}

// The print options answered: PDF to `datei`.
void alsPdf(zv::ui::ModalResponder& dialoge, const QString& datei)
{
    dialoge.next([datei](QDialog& dialog) {
        auto* ziel = dialog.findChild<QComboBox*>(QStringLiteral("targetBox"));
        ziel->setCurrentIndex(ziel->findData(QStringLiteral("PDF")));
        dialog.findChild<QLineEdit*>(QStringLiteral("fileEdit"))->setText(datei);
        dialog.accept();
    });
}

// The raw side: the rows read from SQLite and drawn as the layouts draw them.
struct RohDruck {
    QPdfWriter pdf;
    QPainter maler;
    explicit RohDruck(const QString& datei, bool quer = false) : pdf(datei)
    {
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
        pdf.setResolution(720);
        maler.begin(&pdf);
    }
    double mm(double wert) const { return wert * 720 / 25.4; }
    void text(double x, double y, double breite, double hoehe, double punkte, const QString& inhalt,
              bool fett = false)
    {
        QFont schrift(QStringLiteral("DejaVu Sans"));
        schrift.setPointSizeF(punkte);
        schrift.setBold(fett);
        maler.setFont(schrift);
        maler.drawText(QRectF(mm(x), mm(y), mm(breite), mm(hoehe)), Qt::AlignLeft | Qt::AlignVCenter, inhalt);
    }
    void linie(double x, double y, double breite)
    {
        maler.drawLine(QLineF(mm(x), mm(y), mm(x + breite), mm(y)));
    }
};

// The pages of a PDF written.
int pdfSeiten(const QString& datei)
{
    QPdfDocument dokument;
    return dokument.load(datei) == QPdfDocument::Error::None ? dokument.pageCount() : 0;
}

QString spalte(sqlite3_stmt* zeile, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(zeile, i)),
                             sqlite3_column_bytes(zeile, i));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"marking_open"});
    zv::bench::schritte({"marking_confirm"});
    QTemporaryDir ordner;
    zv::GlobalState& g = zv::G();
    const QString firma = ordner.filePath(QStringLiteral("Firma.mdb"));
    zv::schema::createFirmDatabase(firma);
    fuelle(firma, "Kunden_Tabelle", "Kundennummer", Gedruckte);
    fuelle(firma, "Lieferanten_Tabelle", "Lieferantennummer", Gedruckte);
    g.FirmenDB = zv::db::Database::open(firma);
    g.DB_Pfad = firma;
    g.DB_Offen = true;
    g.FirmenDB->execute(QStringLiteral("INSERT INTO Firmendaten_Tabelle (F_Firma, F_Strasse, F_Plz, F_Ort) "
                                       "VALUES ('Zorbel Werkzeuge GmbH', 'Industriestraße 12', '70565', "
                                       "'Stuttgart')"));
    zv::ui::ScriptedResponder meldungen;
    zv::ui::ModalResponder dialoge;
    const QDir layouts(QStringLiteral(ZV_LAYOUT_DIR));
    const QString pdf = ordner.filePath(QStringLiteral("druck.pdf"));
    sqlite3* roh = g.FirmenDB->handle();
    std::printf("# %d customers and %d suppliers printed\n", Gedruckte, Gedruckte);

    const auto drucke = [&](const char* layout, const zv::MasterDataKind& art, auto lauf) {
        alsPdf(dialoge, pdf);
        zv::report::Job job;
        lauf(job, zv::RowSelection::filtered(art, {}, {}),
             zv::Druckauftrag{layouts.filePath(QString::fromLatin1(layout)), nullptr, {}});
    };

    // Address labels, 3 × 8 on A4.
    {
        const double programm = millis([&](int) {
            drucke("Adressetikett36.lbl", zv::customerKind(),
                   [&](zv::report::Job& job, const auto& auswahl, const auto& auftrag) {
                       zv::druckeEtiketten(job, *g.FirmenDB, auswahl, auftrag);
                   });
        });
        std::printf("# labels: %d pages\n", pdfSeiten(pdf));
        sqlite3_stmt* zeilen = vorbereiten(
            roh, "SELECT Anrede, Vorname, Name_Firma, Zusatz, Strasse, Plz, Ort FROM Kunden_Tabelle");
        const double rohZeit = millis([&](int) {
            RohDruck druck(pdf);
            int platz = 0;
            while (sqlite3_step(zeilen) == SQLITE_ROW) {
                if (platz == 24) {
                    druck.pdf.newPage();
                    platz = 0;
                }
                const double x = platz % 3 * 70 + 5, y = 4.5 + platz / 3 * 36;
                druck.text(x, y + 3, 60, 4, 6,
                           QStringLiteral("Zorbel Werkzeuge GmbH · Industriestraße 12 · 70565 Stuttgart"));
                const QString anschrift =
                    (spalte(zeilen, 1) + QLatin1Char(' ') + spalte(zeilen, 2)).trimmed() + QLatin1Char('\n') +
                    spalte(zeilen, 3) + QLatin1Char('\n') + spalte(zeilen, 4) + QLatin1Char('\n') +
                    spalte(zeilen, 5) + QLatin1Char(' ') + spalte(zeilen, 6);
                druck.maler.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
                druck.maler.drawText(QRectF(druck.mm(x), druck.mm(y + 9), druck.mm(60), druck.mm(24)),
                                     Qt::AlignLeft | Qt::AlignTop, anschrift);
                ++platz;
            }
            sqlite3_reset(zeilen);
        });
        sqlite3_finalize(zeilen);
        bericht("labels_pdf_10k", programm, rohZeit);
    }

    // The customer list, A4 landscape.
    {
        const double programm = millis([&](int) {
            drucke("Kundenliste.lst", zv::customerKind(),
                   [&](zv::report::Job& job, const auto& auswahl, const auto& auftrag) {
                       zv::druckeListe(job, *g.FirmenDB, auswahl, auftrag);
                   });
        });
        sqlite3_stmt* zeilen =
            vorbereiten(roh, "SELECT Kundennummer, Name_Firma, Vorname, Strasse, Plz, Ort, "
                             "Telefon, E_Mail FROM Kunden_Tabelle");
        const double breiten[] = {22, 50, 30, 50, 14, 38, 30, 43};
        const char* koepfe[] = {"Kd.-Nr.", "Name/Firma", "Vorname", "Straße",
                                "PLZ",     "Ort",        "Telefon", "E-Mail"};
        const double rohZeit = millis([&](int) {
            RohDruck druck(pdf, true);
            int zeile = 0, seite = 1;
            const auto kopf = [&] {
                druck.text(10, 10, 200, 8, 14, QStringLiteral("Kundenliste"), true);
                druck.text(10, 18, 200, 5, 8, QStringLiteral("Zorbel Werkzeuge GmbH"));
                double x = 10;
                for (int s = 0; s < 8; ++s) {
                    druck.text(x, 26, breiten[s], 5, 8, QString::fromUtf8(koepfe[s]), true);
                    x += breiten[s];
                }
                druck.linie(10, 31, 277);
            };
            kopf();
            while (sqlite3_step(zeilen) == SQLITE_ROW) {
                if (zeile == 34) {
                    druck.text(10, 200, 277, 5, 8, QStringLiteral("Seite %1").arg(seite++));
                    druck.pdf.newPage();
                    kopf();
                    zeile = 0;
                }
                double x = 10;
                for (int s = 0; s < 8; ++s) {
                    druck.text(x, 32 + zeile * 4.8, breiten[s], 4.8, 8, spalte(zeilen, s));
                    x += breiten[s];
                }
                ++zeile;
            }
            sqlite3_reset(zeilen);
        });
        sqlite3_finalize(zeilen);
        bericht("list_pdf_10k", programm, rohZeit);
    }

    // Supplier cards, A6, four on A4.
    {
        const double programm = millis([&](int) {
            drucke("LieferantenkarteA6.crd", zv::supplierKind(),
                   [&](zv::report::Job& job, const auto& auswahl, const auto& auftrag) {
                       zv::druckeKarten(job, *g.FirmenDB, auswahl, auftrag);
                   });
        });
        sqlite3_stmt* zeilen = vorbereiten(
            roh,
            "SELECT Lieferantennummer, Name_Firma, Zusatz, Strasse, Land, Plz, Ort, Anrede, Ansprechpartner, "
            "Telefon, Telefax, E_Mail, Internet, KdNr_Lieferant, Zahlungsweg, Kontoinhaber, IBAN, BIC, Bank, "
            "Bemerkung FROM Lieferanten_Tabelle");
        const char* bezeichnungen[] = {
            "Zusatz",   "Straße",         "Ort",         "Ansprechpartner", "Telefon", "Telefax", "E-Mail",
            "Internet", "Unsere Kd.-Nr.", "Zahlungsweg", "Kontoinhaber",    "IBAN",    "BIC",     "Bank",
            ""};
        const double rohZeit = millis([&](int) {
            RohDruck druck(pdf);
            int platz = 0;
            while (sqlite3_step(zeilen) == SQLITE_ROW) {
                if (platz == 4) {
                    druck.pdf.newPage();
                    platz = 0;
                }
                const double x = platz % 2 * 105 + 8, y = platz / 2 * 148.5 + 8;
                druck.maler.drawRect(QRectF(druck.mm(x - 5), druck.mm(y - 5), druck.mm(99), druck.mm(142.5)));
                druck.text(x, y, 53, 4, 8, QStringLiteral("LIEFERANT"), true);
                druck.text(x + 44, y, 44, 5, 6, QStringLiteral("Zorbel Werkzeuge GmbH"));
                druck.text(x, y + 6, 89, 8, 11, spalte(zeilen, 1), true);
                druck.text(x, y + 14, 89, 5, 7, QStringLiteral("Lieferantennummer: ") + spalte(zeilen, 0));
                druck.linie(x, y + 19.5, 89);
                for (int r = 0; r < 15; ++r) {
                    druck.text(x, y + 22 + r * 3.9, 24, 3.9, 6.5, QString::fromUtf8(bezeichnungen[r]));
                    druck.text(x + 24, y + 22 + r * 3.9, 65, 3.9, 6.5, spalte(zeilen, 2 + r));
                }
                druck.linie(x, y + 127.5, 89);
                druck.text(x, y + 128.5, 89, 4, 5.5, QStringLiteral("Gedruckt am 17.12.2026"));
                ++platz;
            }
            sqlite3_reset(zeilen);
        });
        sqlite3_finalize(zeilen);
        bericht("cards_pdf_10k", programm, rohZeit);
    }

    // The marking of 1,000,000 customers.
    g.FirmenDB.reset();
    {
        sqlite3* db = nullptr;
        sqlite3_open(firma.toUtf8().constData(), &db);
        zv::db::registerGermanCollation(db);
        ausfuehren(db, "DELETE FROM Kunden_Tabelle");
        sqlite3_close(db);
    }
    fuelle(firma, "Kunden_Tabelle", "Kundennummer", Kunden);
    g.FirmenDB = zv::db::Database::open(firma);
    g.FirmenDB->execute(QStringLiteral("UPDATE Kunden_Tabelle SET Statist1 = 1 WHERE rowid % ? = 0"),
                        {std::max(1, Kunden / 1000)});
    std::printf("# %d customers, 1,000 of them marked\n", Kunden);
    g.Druck_Filter.clear();
    g.Druck_Sortierung = QStringLiteral("Name_Firma");
    {
        std::unique_ptr<zv::PrintAusw3> raster;
        nurMs("marking_open", millis([&](int) {
                  raster.reset();
                  raster = std::make_unique<zv::PrintAusw3>();
                  raster->show();
                  QApplication::processEvents();
              }));
    }
    const QStringList drei{QString::fromStdString(nummer("K", 17)),
                           QString::fromStdString(nummer("K", Kunden / 2)),
                           QString::fromStdString(nummer("K", Kunden - 3))};
    {
        // 1,000 marked before each marking, set outside the measured time.
        std::vector<double> zeiten;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            g.FirmenDB->execute(QStringLiteral("UPDATE Kunden_Tabelle SET Statist1 = 1 WHERE rowid % ? = 0"),
                                {std::max(1, Kunden / 1000)});
            QElapsedTimer uhr;
            uhr.start();
            zv::markiere(*g.FirmenDB, zv::customerKind(), drei);
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        }
        std::sort(zeiten.begin(), zeiten.end());
        nurMs("marking_confirm", zeiten[zeiten.size() / 2]);
    }
    nurMs("marked_labels_3", millis([&](int) {
              alsPdf(dialoge, pdf);
              zv::report::Job job;
              zv::druckeEtiketten(
                  job, *g.FirmenDB, zv::RowSelection::marked(zv::customerKind(), {}),
                  zv::Druckauftrag{layouts.filePath(QStringLiteral("Adressetikett36.lbl")), nullptr, {}});
          }));
    return 0;
}
