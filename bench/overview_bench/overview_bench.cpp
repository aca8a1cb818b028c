// The customer documents on a firm of 1,000,000 stored documents of 10 positions each (a first
// argument gives another count), spread over ten years: printing a document of 100 positions to
// PDF and printing the document list of one year to PDF, each against raw SQLite and a raw
// QPdfWriter doing the same work. Prints "MS <case> <milliseconds>" and "RATIO <case> <program /
// raw>". Goal: each ratio at most 2.
#include "druck_faelle.h"

#include "app/global_state.h"
#include "platform/ui/scripted_responder.h"
#include "schema/firm_database.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <sqlite3.h>
#include <string>

namespace
{

constexpr int Positionen = 10;
constexpr int Jahre = 10;
constexpr int ErstesJahr = 2015;

class Anweisung
{
  public:
    Anweisung(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~Anweisung() { sqlite3_finalize(s_); }
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;
    sqlite3_stmt* operator*() const { return s_; }
    void fuehreAus()
    {
        sqlite3_step(s_);
        sqlite3_reset(s_);
    }

  private:
    sqlite3_stmt* s_ = nullptr;
};

// The stored documents: numbers "1000000" upwards in date order, dates spread evenly over the
// years, each with `Positionen` positions.
void fuelleFirma(sqlite3* db, int belege)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    Anweisung kopf(
        db, "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, Rechnungsnummer, "
            "Kundennummer, Name_Firma, Anschrift1, Anschrift3, Anschrift4, Plz, Ort, SummeNetto, "
            "SummeBrutto, R_SortDatum, Währung, Sammelrechnung) VALUES (2, ?, ?, ?, 'K1', 'Muster GmbH', "
            "'Muster GmbH', 'Hauptstr. 1', '50667 Köln', '50667', 'Köln', '100,00', '119,00', ?, "
            "'EUR', 0)");
    Anweisung position(db,
                       "INSERT INTO Gesamt_Bestell_Tabelle (Bestellnummer, Bezeichnung, Menge, Einzelpreis, "
                       "MwSt_Prozent, Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ, "
                       "Rechnungsnummer) VALUES ('A', 'Schraube', '1', '10,00', '19', '10,00', '11,90', ?, "
                       "'S', ?)");
    const QDate start(ErstesJahr, 1, 1);
    const qint64 tage = start.daysTo(QDate(ErstesJahr + Jahre, 1, 1));
    for (int i = 0; i < belege; ++i) {
        const QDate datum = start.addDays(qint64(i) * tage / belege);
        const std::string nummer = std::to_string(1000000 + i);
        const std::string zeit = datum.toString(Qt::ISODate).toStdString() + " 00:00:00";
        sqlite3_bind_int(*kopf, 1, i % 3 == 0 ? 1 : 0);
        sqlite3_bind_text(*kopf, 2, zeit.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(*kopf, 3, nummer.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(*kopf, 4, datum.year() * 10000 + datum.month() * 100 + datum.day());
        kopf.fuehreAus();
        for (int p = 1; p <= Positionen; ++p) {
            sqlite3_bind_int(*position, 1, p);
            sqlite3_bind_text(*position, 2, nummer.c_str(), -1, SQLITE_TRANSIENT);
            position.fuehreAus();
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int belege = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000000;
    zv::ui::ScriptedResponder antworten;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Firma.mdb"));
    zv::schema::createFirmDatabase(pfad);
    zv::GlobalState& g = zv::G();
    g.AppPfad = ordner.path();
    g.FirmenDB = zv::db::Database::open(pfad);
    g.DB_Offen = true;
    g.Fakturierungsart = QStringLiteral("Netto");
    g.Format_Preis = QStringLiteral("#,##0.00");
    g.Homewaehrung = QStringLiteral("EUR");
    zv::db::Database& db = *g.FirmenDB;
    db.execute(
        QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES ('K1', 'Muster')"));
    db.execute(QStringLiteral("INSERT INTO Firmendaten_Tabelle (F_Firma) VALUES ('Zorbel Handel')"));
    fuelleFirma(db.handle(), belege);

    zv::bench::fallBelegDrucken(db, ordner.path());
    zv::bench::fallBeleglisteDrucken(db, ordner.path());
    return 0;
}
