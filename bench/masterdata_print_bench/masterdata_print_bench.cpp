// Printing master data: 10,000 customers as address labels (3 × 8 on A4) and as the customer list,
// 10,000 suppliers as A6 cards (four on A4), each to PDF through the program's print run against
// raw SQLite reading the firm and the same rows and QPdfWriter drawing the same pages as the
// layouts: every text and line in the layouts' fonts, colours and places, the list's head, captions,
// page numbers and count ("RATIO labels_pdf_10k", "RATIO list_pdf_10k", "RATIO cards_pdf_10k",
// goal at most 1.5). With 1,000,000 customers: the marking grid showing its
// first rows ("MS marking_open"), a marking of 3 customers when 1,000 were marked before
// ("MS marking_confirm"; "INFO marking_confirm_raw" the same statements on raw SQLite in one
// transaction with the same cache, on the program's connection and so through its file layer,
// taken in turn) and the labels of the 3 marked customers to PDF
// ("MS marked_labels_3"), goal under 200 ms each.
#include "app/state/global_state.h"
#include "bench_bericht.h"
#include "bench_groesse.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/prints/stammdatendruck.h"
#include "masterdata/selection/PrintAusw.h"
#include "masterdata/selection/druckmarkierung.h"
#include "masterdata/selection/row_selection.h"
#include "platform/db/core/german_collation.h"
#include "platform/db/database/database.h"
#include "platform/report/ui/job.h"
#include "platform/ui/messages/modal_dialog.h"
#include "platform/ui/messages/scripted_responder.h"
#include "roh_beleg.h"
#include "roh_lesen.h"
#include "roh_seiten.h"
#include "schema/firm_database.h"
#include "seiten_behalten.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPdfDocument>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <iterator>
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
// An odd number, so that the middle of the sorted times is one real run and not one of two
// candidates.
constexpr int Laeufe = 3;

// Returns the median of the runs, so one slow run, such as the first with cold caches, does not
// decide the result. Times of 12, 7 and 8 ms sort to 7, 8, 12, and index 3 / 2 = 1 gives 8.
// Everything done inside `schritt` is measured; whatever must not count has to happen outside.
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

// For cases without a raw side to form a ratio with. The flush brings the line out at once even
// when the output goes to a pipe, where it would otherwise wait in the buffer.
void nurMs(const char* fall, double ms)
{
    std::printf("MS %s %.2f\n", fall, ms);
    std::fflush(stdout);
}

// Pads to seven digits, so 17 with "K" gives "K0000017" and text order equals number order up to
// 9,999,999. fuelle() writes its keys with it and main() forms the keys of the customers to mark
// the same way; a change of the format reaches both.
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
    // One transaction around all rows; without it every INSERT would be a commit of its own, which
    // takes far too long for a million rows.
    ausfuehren(db, "BEGIN");
    // Names of tables and columns cannot be bound as parameters, so they are joined into the text;
    // the values that differ from row to row are bound.
    const std::string sql = std::string("INSERT INTO ") + tabelle + " (" + schluessel +
                            ", Name_Firma, Zusatz, Strasse, Plz, Ort, Telefon, E_Mail, Statist1) "
                            "VALUES (?, ?, 'Zusatz', ?, ?, ?, '0221 12345', 'info@beispiel.de', 0)";
    sqlite3_stmt* neu = vorbereiten(db, sql.c_str());
    const char* namen[] = {"Bäckerei Schäfer", "Müller GmbH", "Ärztehaus Nord", "Straßenbau Weiß"};
    const char* orte[] = {"Köln", "München", "Düsseldorf", "Görlitz"};
    for (int i = 1; i <= anzahl; ++i) {
        // The first letter of the table decides the prefix: "Kunden_Tabelle" gives K, the other
        // table L.
        const std::string schl = nummer(tabelle[0] == 'K' ? "K" : "L", i);
        // Four names in turn, made distinct by the running number: i = 1 gives "Müller GmbH 1", i
        // = 4 "Bäckerei Schäfer 4".
        const std::string name = std::string(namen[i % 4]) + " " + std::to_string(i);
        const std::string strasse = "Hauptstraße " + std::to_string(i % 200 + 1);
        // Stays between 10000 and 99998, so the code has five digits for every i.
        const std::string plz = std::to_string(10000 + i % 89999);
        // SQLITE_TRANSIENT makes SQLite copy the text, as these strings end with the loop's pass.
        // The town below points to a literal that outlives the statement, so SQLITE_STATIC saves
        // the copy.
        sqlite3_bind_text(neu, 1, schl.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(neu, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(neu, 3, strasse.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(neu, 4, plz.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(neu, 5, orte[i % 4], -1, SQLITE_STATIC);
        sqlite3_step(neu);
        // A statement has to be reset before it can be bound and run again.
        sqlite3_reset(neu);
    }
    sqlite3_finalize(neu);
    ausfuehren(db, "COMMIT");
    sqlite3_close(db);
}

// The print options answered: PDF to `datei`.
void alsPdf(zv::ui::ModalResponder& dialoge, const QString& datei)
{
    // Has to be called before each print, since the answer must be waiting when the print opens
    // its dialog. The file name is captured by value because the lambda runs after this function
    // has returned.
    dialoge.next([datei](QDialog& dialog) {
        auto* ziel = dialog.findChild<QComboBox*>(QStringLiteral("targetBox"));
        // Looks the entry up by its item data and not by the text shown, so the wording in the box
        // does not matter.
        ziel->setCurrentIndex(ziel->findData(QStringLiteral("PDF")));
        dialog.findChild<QLineEdit*>(QStringLiteral("fileEdit"))->setText(datei);
        dialog.accept();
    });
}

// The pages of a PDF written.
int pdfSeiten(const QString& datei)
{
    // A file that cannot be loaded counts as 0 pages, which shows in the printed line rather than
    // ending the run.
    QPdfDocument dokument;
    return dokument.load(datei) == QPdfDocument::Error::None ? dokument.pageCount() : 0;
}

using zv::bench::Links;
using zv::bench::nichtLeere;
using zv::bench::Rechts;
using zv::bench::schrift;
using zv::bench::spaltenText;

// The firm's name and its sender line as the layouts show them.
struct RohFirma {
    QString name, absender;
};
// Takes the first row by rowid; without a row both texts stay empty and the pages are drawn all
// the same. The sender line joins name, street, and postal code with town by middle dots.
RohFirma rohFirma(sqlite3* db)
{
    sqlite3_stmt* s =
        vorbereiten(db, "SELECT F_Firma, F_Strasse, F_Plz, F_Ort FROM Firmendaten_Tabelle ORDER BY "
                        "rowid LIMIT 1");
    RohFirma firma;
    if (sqlite3_step(s) == SQLITE_ROW) {
        firma.name = spaltenText(s, 0);
        firma.absender = firma.name + QStringLiteral(" · ") + spaltenText(s, 1) + QStringLiteral(" · ") +
                         spaltenText(s, 2) + QChar(' ') + spaltenText(s, 3);
    }
    sqlite3_finalize(s);
    return firma;
}

// The raw labels, "Adressetikett36.lbl": 3 × 8 labels of 70 × 36 mm from 4.5 mm down, on each the
// sender line (6 pt, underlined) and the address of up to five lines without the empty ones (10 pt).
void rohEtiketten(sqlite3* db, const QString& datei)
{
    const RohFirma firma = rohFirma(db);
    // Rows are drawn while they are stepped through, as a label needs nothing from later rows;
    // rohListe() in contrast has to collect them first.
    sqlite3_stmt* zeilen =
        vorbereiten(db, "SELECT Anrede, Vorname, Name_Firma, Zusatz, Strasse, Plz, Ort FROM Kunden_Tabelle");
    QFont absender = schrift(6);
    absender.setUnderline(true);
    const QFont anschrift = schrift(10);
    constexpr int Zeile = Qt::AlignLeft | Qt::AlignTop;
    zv::bench::RohSeiten pdf(datei);
    // Place on the page, 0 to 23, filled row by row from the left. The new page is begun when a
    // 25th label is really there, so 48 customers give two pages and no blank third one.
    int platz = 0;
    while (sqlite3_step(zeilen) == SQLITE_ROW) {
        if (platz == 24) {
            pdf.neueSeite();
            platz = 0;
        }
        // The integer division comes before the multiplication and gives the row. Place 7 is
        // column 1 and row 2: x = 70, y = 4.5 + 2 * 36 = 76.5.
        const double x = platz % 3 * 70, y = 4.5 + platz / 3 * 36;
        pdf.text(absender, x + 5, y + 3, 60, 4, Zeile, firma.absender);
        // Empty lines are left out, so the rest moves up. trimmed() matters for the joined lines:
        // with first name and name both empty only the blank between them would remain, and the
        // line would no longer count as empty.
        pdf.text(
            anschrift, x + 5, y + 9, 60, 24, Zeile,
            nichtLeere({{{}, spaltenText(zeilen, 0)},
                        {{}, (spaltenText(zeilen, 1) + QChar(' ') + spaltenText(zeilen, 2)).trimmed()},
                        {{}, spaltenText(zeilen, 3)},
                        {{}, spaltenText(zeilen, 4)},
                        {{}, (spaltenText(zeilen, 5) + QChar(' ') + spaltenText(zeilen, 6)).trimmed()}}));
        ++platz;
    }
    sqlite3_finalize(zeilen);
}

// The raw customer list, "Kundenliste.lst" (A4 landscape): on each page the title, the firm, the
// date, the lines at top and bottom, the note and the page number, the eight column captions in
// their box over a line; 32 rows of the customers' eight texts a page (the empty ones not drawn);
// after the last row a line and the number of records.
void rohListe(sqlite3* db, const QString& datei)
{
    const RohFirma firma = rohFirma(db);
    sqlite3_stmt* zeilen =
        vorbereiten(db, "SELECT Kundennummer, Name_Firma, Vorname, Strasse, Plz, Ort, Telefon, "
                        "E_Mail FROM Kunden_Tabelle");
    // All rows are held in memory because "Seite 1 von ..." on the first page already needs their
    // total number.
    std::vector<std::array<QString, 8>> texte;
    while (sqlite3_step(zeilen) == SQLITE_ROW) {
        std::array<QString, 8> zeile;
        for (int s = 0; s < 8; ++s)
            zeile[std::size_t(s)] = spaltenText(zeilen, s);
        texte.push_back(std::move(zeile));
    }
    sqlite3_finalize(zeilen);
    // Widths in mm; they add up to 273, the width of the caption box from 12 to 285. A change to
    // one column has to be made up in another, or captions and rows run past the lines.
    const double breiten[] = {22, 46.333333333333336, 30, 46.333333333333336, 14, 38, 30, 46.333333333333336};
    const char* koepfe[] = {"Kd.-Nr.", "Name/Firma", "Vorname", "Straße", "PLZ", "Ort", "Telefon", "E-Mail"};
    const QFont titel = schrift(15, true), firmenname = schrift(9), stand = schrift(8), klein = schrift(7),
                kopf = schrift(8, true), zeile = schrift(8);
    const QColor grau(0x60, 0x60, 0x60);
    constexpr std::size_t JeSeite = 32; // rows of 5 mm under the caption down to 194 mm
    const std::size_t n = texte.size();
    const bool summeFolgt = n % JeSeite == 0 && n > 0; // the count on a page of its own
    // Rounds up to whole pages. 10,000 rows give 312 full pages and one with 16 rows, so 313. 64
    // rows fill two pages exactly and need a third for the count. No rows still give one page,
    // with a count of 0.
    const std::size_t seiten = std::max<std::size_t>(1, (n + JeSeite - 1) / JeSeite) + (summeFolgt ? 1 : 0);
    const QString heute =
        QStringLiteral("Stand: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    zv::bench::RohSeiten pdf(datei, true);
    // Index of the first row not drawn yet, carried from page to page.
    std::size_t von = 0;
    for (std::size_t seite = 1; seite <= seiten; ++seite) {
        if (seite > 1)
            pdf.neueSeite();
        pdf.text(titel, 12, 10, 160, 8, Links, QStringLiteral("Kundenliste"));
        pdf.text(firmenname, 160, 10, 125, 5, Rechts, firma.name);
        pdf.text(stand, 160, 15, 125, 5, Rechts, heute);
        pdf.linie(12, 20.5, 285, 20.5, 0.5, QColor(0x30, 0x30, 0x30));
        pdf.linie(12, 197, 285, 197, 0.3, grau);
        pdf.text(klein, 12, 198.5, 160, 4, Links, QStringLiteral("Kunden in der gewählten Reihenfolge"),
                 grau);
        pdf.text(klein, 200, 198.5, 85, 4, Rechts, QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten));
        pdf.flaeche(12, 24, 273, 6, QColor(0xe6, 0xe6, 0xe6));
        double x = 12;
        for (int s = 0; s < 8; ++s) {
            pdf.text(kopf, x + 1, 24.4, breiten[s] - 2, 5.2, Links, QString::fromUtf8(koepfe[s]));
            x += breiten[s];
        }
        pdf.linie(12, 30, 285, 30, 0.2);
        double y = 30;
        // On the extra page for the count `von` already equals n, so no row is drawn, y stays at
        // 30 and the count stands right under the captions.
        const std::size_t bis = std::min(n, von + JeSeite);
        for (std::size_t i = von; i < bis; ++i, y += 5) {
            x = 12;
            for (std::size_t s = 0; s < 8; ++s) {
                if (!texte[i][s].isEmpty())
                    pdf.text(zeile, x + 1, y + 0.4, breiten[s] - 2, 4.2, Links, texte[i][s]);
                // Moves on past an empty text too; otherwise the columns after it would shift to
                // the left.
                x += breiten[s];
            }
        }
        von = bis;
        if (seite == seiten) {
            pdf.linie(12, y, 285, y, 0.2);
            pdf.text(kopf, 13, y + 0.4, 271, 4.2, Links, QStringLiteral("%1 Datensätze").arg(n));
        }
    }
}

// The raw supplier cards, "LieferantenkarteA6.crd": four A6 cards an A4 page, on each a frame, the
// kind and the firm, the supplier's name and number over a line, five section titles, the fourteen
// labels and the values that are not empty, a line and the date printed.
void rohKarten(sqlite3* db, const QString& datei)
{
    const RohFirma firma = rohFirma(db);
    sqlite3_stmt* zeilen = vorbereiten(
        db, "SELECT Lieferantennummer, Vorname, Name_Firma, Zusatz, Strasse, Land, Plz, Ort, Anrede, "
            "Ansprechpartner, Telefon, Telefax, E_Mail, Internet, KdNr_Lieferant, Zahlungsweg, Kontoinhaber, "
            "IBAN, "
            "BIC, Bank, Bemerkung FROM Lieferanten_Tabelle");
    struct Abschnitt {
        const char* titel;
        double y;
    };
    // Positions in mm from the top of the card, in ascending order; the loop that hands the fields
    // to the sections relies on it.
    const Abschnitt abschnitte[] = {{"Anschrift", 30},
                                    {"Erreichbarkeit", 51.3},
                                    {"Geschäftliches", 72.6},
                                    {"Bankverbindung", 86.1},
                                    {"Bemerkung", 107.4}};
    struct Feld {
        const char* bezeichnung;
        double y;
    };
    // Runs parallel to `werte` below: entry i labels value i, so both must be changed together.
    // The positions ascend here as well. The last entry has no label, as the section title above
    // it already says "Bemerkung".
    const Feld felder[] = {{"Zusatz", 34.2},
                           {"Straße", 38.1},
                           {"Ort", 42.0},
                           {"Ansprechpartner", 45.9},
                           {"Telefon", 55.5},
                           {"Telefax", 59.4},
                           {"E-Mail", 63.3},
                           {"Internet", 67.2},
                           {"Unsere Kd.-Nr.", 76.8},
                           {"Zahlungsweg", 80.7},
                           {"Kontoinhaber", 90.3},
                           {"IBAN", 94.2},
                           {"BIC", 98.1},
                           {"Bank", 102.0},
                           {"", 111.6}};
    const QFont art = schrift(8, true), firmenname = schrift(6), name = schrift(11, true),
                nummer = schrift(7), titel = schrift(6.5, true), text = schrift(6.5), stand = schrift(5.5);
    const QColor grau(0x60, 0x60, 0x60);
    const QString gedruckt =
        QStringLiteral("Gedruckt am ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    zv::bench::RohSeiten pdf(datei);
    int platz = 0;
    while (sqlite3_step(zeilen) == SQLITE_ROW) {
        // As with the labels, the page is changed only when another card follows.
        if (platz == 4) {
            pdf.neueSeite();
            platz = 0;
        }
        // A card is a quarter of the page, 105 × 148.5 mm. platz / 2 is an integer division and
        // must come first: card 3 has column 1 and row 1, so x = 105 and y = 148.5.
        const double x = platz % 2 * 105, y = platz / 2 * 148.5;
        // Reads from the row the statement stands on, so it can be used only until the next
        // sqlite3_step(). The numbers are the places of the columns in the SELECT, counted from 0.
        const auto wert = [&](int i) { return spaltenText(zeilen, i); };
        // Values in the order of `felder`, not of the SELECT. The third joins country, postal code
        // and town, the fourth the form of address and the contact person; trimmed() takes away
        // the blank left by an empty first or last part.
        const QString werte[] = {wert(3),
                                 wert(4),
                                 (wert(5) + QChar(' ') + wert(6) + QChar(' ') + wert(7)).trimmed(),
                                 (wert(8) + QChar(' ') + wert(9)).trimmed(),
                                 wert(10),
                                 wert(11),
                                 wert(12),
                                 wert(13),
                                 wert(14),
                                 wert(15),
                                 wert(16),
                                 wert(17),
                                 wert(18),
                                 wert(19),
                                 wert(20)};
        pdf.rahmen(x + 3, y + 3, 99, 142.5, 0.3, QColor(0xa0, 0xa0, 0xa0));
        pdf.text(art, x + 8, y + 8, 53.4, 4.1, Links, QStringLiteral("LIEFERANT"), grau);
        pdf.text(firmenname, x + 52.5, y + 8, 44.5, 5, Rechts, firma.name, grau);
        pdf.text(name, x + 8, y + 14, 89, 8, Links, (wert(1) + QChar(' ') + wert(2)).trimmed());
        pdf.text(nummer, x + 8, y + 22, 89, 5, Links, QStringLiteral("Lieferanten-Nr.: ") + wert(0));
        pdf.linie(x + 8, y + 27.5, x + 97, y + 27.5, 0.5, QColor(0x30, 0x30, 0x30));
        // Not set back for each section: it runs on through all fields, so each one is drawn once.
        std::size_t feld = 0;
        // Taken by reference, since the loop below compares the address of the element with the
        // array's end. The test for the last section stands first and keeps (&abschnitt + 1) from
        // being read past the array. "Anschrift" takes the fields above 51.3, that is 34.2 to
        // 45.9, and leaves `feld` at 4 for "Erreichbarkeit".
        for (const Abschnitt& abschnitt : abschnitte) {
            pdf.text(titel, x + 8, y + abschnitt.y, 89, 3.9, Links, QString::fromUtf8(abschnitt.titel));
            // The fields of the section: those above the next section's title.
            for (; feld < std::size(felder) &&
                   (&abschnitt == std::end(abschnitte) - 1 || felder[feld].y < (&abschnitt + 1)->y);
                 ++feld) {
                const QString bezeichnung = QString::fromUtf8(felder[feld].bezeichnung);
                // Label and value are tested apart: an empty value still shows its label, and the
                // remark is drawn without one.
                if (!bezeichnung.isEmpty())
                    pdf.text(text, x + 8, y + felder[feld].y, 24, 3.9, Links, bezeichnung, grau);
                if (!werte[feld].isEmpty())
                    pdf.text(text, x + 32, y + felder[feld].y, 65, 3.9, Links, werte[feld]);
            }
        }
        pdf.linie(x + 8, y + 135.5, x + 97, y + 135.5, 0.3, grau);
        pdf.text(stand, x + 8, y + 136.5, 89, 4, Links, gedruckt, grau);
        ++platz;
    }
    sqlite3_finalize(zeilen);
}

} // namespace

// Runs in two parts on one firm file: first the three prints with `Gedruckte` rows in each table,
// then the marking after the customers were replaced by `Kunden` new ones. The labels of the
// marked customers come last, as they use the marks the step before leaves behind.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zv::bench::oeffnungen({"marking_open"});
    zv::bench::schritte({"marking_confirm"});
    // The folder with the firm and the PDF is deleted when this object goes out of scope.
    QTemporaryDir ordner;
    zv::GlobalState& g = zv::G();
    const QString firma = ordner.filePath(QStringLiteral("Firma.mdb"));
    zv::schema::createFirmDatabase(firma);
    // Filled through a connection of its own that is closed again before the program opens the
    // file.
    fuelle(firma, "Kunden_Tabelle", "Kundennummer", Gedruckte);
    fuelle(firma, "Lieferanten_Tabelle", "Lieferantennummer", Gedruckte);
    g.FirmenDB = zv::db::Database::open(firma);
    g.DB_Pfad = firma;
    g.DB_Offen = true;
    // Both sides print the firm from this row, so it has to be there before the first print.
    g.FirmenDB->execute(QStringLiteral("INSERT INTO Firmendaten_Tabelle (F_Firma, F_Strasse, F_Plz, F_Ort) "
                                       "VALUES ('Zorbel Werkzeuge GmbH', 'Industriestraße 12', '70565', "
                                       "'Stuttgart')"));
    zv::ui::ScriptedResponder meldungen;
    zv::ui::ModalResponder dialoge;
    const QDir layouts(QStringLiteral(ZV_LAYOUT_DIR));
    const QString pdf = ordner.filePath(QStringLiteral("druck.pdf"));
    // The program's own connection, so the raw side reads with the same settings and page cache.
    // It must not be used after FirmenDB is reset below.
    sqlite3* roh = g.FirmenDB->handle();
    std::printf("# %d customers and %d suppliers printed\n", Gedruckte, Gedruckte);

    // Queues the answer for the options dialog before `lauf` opens it, and gives every run a new
    // job. It is called inside millis(), so answering the dialog and building the job count
    // towards the program's time.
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
        // Both sides write to the same file, so the program's pages have to be counted and kept
        // before the raw side overwrites them.
        std::printf("# labels: %d pages\n", pdfSeiten(pdf));
        zv::bench::behalteSeiten(pdf, QStringLiteral("labels_pdf_10k"));
        const double rohZeit = millis([&](int) { rohEtiketten(roh, pdf); });
        zv::bench::behalteSeiten(pdf, QStringLiteral("labels_pdf_10k_raw"));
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
        // Kept before the next line writes the raw list to the same path.
        zv::bench::behalteSeiten(pdf, QStringLiteral("list_pdf_10k"));
        const double rohZeit = millis([&](int) { rohListe(roh, pdf); });
        zv::bench::behalteSeiten(pdf, QStringLiteral("list_pdf_10k_raw"));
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
        // The same order again: the program's cards are kept first, then replaced by the raw ones.
        zv::bench::behalteSeiten(pdf, QStringLiteral("cards_pdf_10k"));
        const double rohZeit = millis([&](int) { rohKarten(roh, pdf); });
        zv::bench::behalteSeiten(pdf, QStringLiteral("cards_pdf_10k_raw"));
        bericht("cards_pdf_10k", programm, rohZeit);
    }

    // The marking of 1,000,000 customers.
    g.FirmenDB.reset();
    {
        // The program's connection is closed at this point. A collation is registered for one
        // connection only, so this one needs it as well.
        sqlite3* db = nullptr;
        sqlite3_open(firma.toUtf8().constData(), &db);
        zv::db::registerGermanCollation(db);
        ausfuehren(db, "DELETE FROM Kunden_Tabelle");
        sqlite3_close(db);
    }
    fuelle(firma, "Kunden_Tabelle", "Kundennummer", Kunden);
    g.FirmenDB = zv::db::Database::open(firma);
    // With 1,000,000 customers every 1,000th rowid is marked, which makes 1,000. Below 1,000
    // customers the division gives 0; std::max() turns that into 1, and all are marked instead of
    // dividing by zero.
    g.FirmenDB->execute(QStringLiteral("UPDATE Kunden_Tabelle SET Statist1 = 1 WHERE rowid % ? = 0"),
                        {std::max(1, Kunden / 1000)});
    std::printf("# %d customers, 1,000 of them marked\n", Kunden);
    // Filter and sorting are global state and are set before the grid is built, which is given no
    // arguments.
    g.Druck_Filter.clear();
    g.Druck_Sortierung = QStringLiteral("Name_Firma");
    {
        std::unique_ptr<zv::PrintAusw3> raster;
        nurMs("marking_open", millis([&](int) {
                  // Takes the grid of the run before away first; assigning alone would build the
                  // new one while the old still exists. From the second run on this removal is
                  // part of the time.
                  raster.reset();
                  raster = std::make_unique<zv::PrintAusw3>();
                  raster->show();
                  // show() only queues the painting; handling the events here brings it into the
                  // measured time.
                  QApplication::processEvents();
              }));
    }
    // One customer near the start, one in the middle and one near the end, so the rows to mark lie
    // far apart in the table. With 1,000,000 these are K0000017, K0500000 and K0999997.
    const QStringList drei{QString::fromStdString(nummer("K", 17)),
                           QString::fromStdString(nummer("K", Kunden / 2)),
                           QString::fromStdString(nummer("K", Kunden - 3))};
    {
        // 1,000 marked before each marking, set outside the measured time. The raw side, taken in
        // turn with the program, runs the same statements in one transaction with the same cache.
        const auto vorher = [&] {
            // A marking takes the old marks away, so without this the second run would find only
            // the three of the first to clear and do far less work.
            g.FirmenDB->execute(QStringLiteral("UPDATE Kunden_Tabelle SET Statist1 = 1 WHERE rowid % ? = 0"),
                                {std::max(1, Kunden / 1000)});
        };
        // Times a single step. millis() does not fit here, as it would measure the preparation too
        // and could not alternate between the two sides.
        const auto gemessen = [](const std::function<void()>& schritt) {
            QElapsedTimer uhr;
            uhr.start();
            schritt();
            return double(uhr.nsecsElapsed()) / 1e6;
        };
        sqlite3* firmaRoh = g.FirmenDB->handle();
        // Prepared once before the runs, so preparing it is not part of the raw time.
        sqlite3_stmt* markieren =
            vorbereiten(firmaRoh, "UPDATE Kunden_Tabelle SET Statist1 = 1 WHERE Kundennummer = ?");
        // BEGIN IMMEDIATE takes the write lock at the start. A negative cache_size is a size in
        // KiB, not in pages. The condition leaves rows that are already 0 unwritten; it is split
        // into three because `<> 0` would miss NULL and because SQLite can look up ranges and NULL
        // in an index, but not an inequality.
        const std::string anfang =
            "BEGIN IMMEDIATE; PRAGMA cache_size = -" +
            std::to_string(zv::db::Database::kWritingCacheSizeKiB) +
            "; UPDATE Kunden_Tabelle SET Statist1 = 0 WHERE Statist1 IS NULL OR Statist1 < 0 OR Statist1 > 0";
        // Sets the cache back to its usual size, since the program's next run uses this same
        // connection.
        const std::string ende =
            "COMMIT; PRAGMA cache_size = -" + std::to_string(zv::db::Database::kCacheSizeKiB);
        std::vector<double> zeiten;
        std::vector<double> rohZeiten;
        for (int lauf = 0; lauf < Laeufe; ++lauf) {
            // Each side gets its own preparation directly before it, so both start from the same
            // kind of marks.
            vorher();
            zeiten.push_back(gemessen([&] { zv::markiere(*g.FirmenDB, zv::customerKind(), drei); }));
            vorher();
            rohZeiten.push_back(gemessen([&] {
                ausfuehren(firmaRoh, anfang.c_str());
                for (const QString& kunde : drei) {
                    const QByteArray nummer = kunde.toUtf8();
                    sqlite3_bind_text(markieren, 1, nummer.constData(), int(nummer.size()), SQLITE_TRANSIENT);
                    // The three updates run inside the transaction begun above and are written
                    // together by the COMMIT in `ende`.
                    sqlite3_step(markieren);
                    sqlite3_reset(markieren);
                }
                ausfuehren(firmaRoh, ende.c_str());
            }));
        }
        // An open statement would keep SQLite from closing the connection.
        sqlite3_finalize(markieren);
        // Each side is sorted by itself, so the two medians may come from different runs.
        std::sort(zeiten.begin(), zeiten.end());
        std::sort(rohZeiten.begin(), rohZeiten.end());
        nurMs("marking_confirm", zeiten[zeiten.size() / 2]);
        std::printf("INFO marking_confirm_raw %.2f (the same statements on raw SQLite: the rows' pages "
                    "journaled, written and synced)\n",
                    rohZeiten[rohZeiten.size() / 2]);
    }
    // Relies on the marks of the last raw run, which are still in the table: exactly the three
    // customers. It does not go through `drucke`, because that one always selects by filter and
    // not by mark.
    nurMs("marked_labels_3", millis([&](int) {
              alsPdf(dialoge, pdf);
              zv::report::Job job;
              zv::druckeEtiketten(
                  job, *g.FirmenDB, zv::RowSelection::marked(zv::customerKind(), {}),
                  zv::Druckauftrag{layouts.filePath(QStringLiteral("Adressetikett36.lbl")), nullptr, {}});
          }));
    return 0;
}
