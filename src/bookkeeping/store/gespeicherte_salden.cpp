/*
 * Keeps running balances per place in two small tables, so that reading them needs no pass over
 * the bookings. zaehleZeile does the arithmetic for the full pass, the piecewise pass and the
 * recorded changes alike, so they agree. pflegeGespeicherteSalden decides whether kept balances
 * are left, folded, rebuilt or removed. Whoever creates them must hand over sums that match the
 * bookings at that moment, because the triggers record only what comes later.
 */
#include "bookkeeping/store/gespeicherte_salden.h"

#include "bookkeeping/store/buchungsablage.h"
#include "platform/db/database/money_total.h"
#include "platform/format/conversion_error.h"

#include <QHash>
#include <sqlite3.h>

namespace zv::kasse
{

namespace
{

// The five objects of the kept balances as the file stores them (its schema holds the statements
// as they were written): a file whose objects differ was not made by this version and is built
// again.
const QHash<QString, QString>& speicherObjekte()
{
    // Compared letter by letter with the file's schema: altering even a blank in one of these
    // statements makes balances already kept count as foreign, and they are built again.
    static const QHash<QString, QString> objekte = {
        {QStringLiteral("zvx_kassenstand"),
         QStringLiteral(
             "CREATE TABLE zvx_kassenstand (buchungen INTEGER NOT NULL, ohnePlatz INTEGER NOT NULL, "
             "ort0 INTEGER NOT NULL, ort1 INTEGER NOT NULL, ort2 INTEGER NOT NULL, ort3 INTEGER NOT "
             "NULL, ort4 INTEGER NOT NULL, ort5 INTEGER NOT NULL, ort6 INTEGER NOT NULL)")},
        // Without declared types: each value is kept as the booking holds it.
        {QStringLiteral("zvx_kassenbewegung"),
         QStringLiteral("CREATE TABLE zvx_kassenbewegung (Kasse_Bank, Ein_Aus, Betrag, anzahl)")},
        {QStringLiteral("zvx_kassenbewegung_neu"),
         QStringLiteral(
             "CREATE TRIGGER zvx_kassenbewegung_neu AFTER INSERT ON EinAus_Tabelle BEGIN "
             "INSERT INTO zvx_kassenbewegung VALUES (NEW.Kasse_Bank, NEW.Ein_Aus, NEW.Betrag, 1); END")},
        {QStringLiteral("zvx_kassenbewegung_weg"),
         QStringLiteral(
             "CREATE TRIGGER zvx_kassenbewegung_weg AFTER DELETE ON EinAus_Tabelle BEGIN "
             "INSERT INTO zvx_kassenbewegung VALUES (OLD.Kasse_Bank, OLD.Ein_Aus, OLD.Betrag, -1); "
             "END")},
        {QStringLiteral("zvx_kassenbewegung_geaendert"),
         QStringLiteral(
             "CREATE TRIGGER zvx_kassenbewegung_geaendert AFTER UPDATE OF Kasse_Bank, Ein_Aus, "
             "Betrag ON EinAus_Tabelle BEGIN "
             "INSERT INTO zvx_kassenbewegung VALUES (OLD.Kasse_Bank, OLD.Ein_Aus, OLD.Betrag, -1); "
             "INSERT INTO zvx_kassenbewegung VALUES (NEW.Kasse_Bank, NEW.Ein_Aus, NEW.Betrag, 1); "
             "END")},
    };
    return objekte;
}

const QString& speicherAbfrage()
{
    // The underscore is a wildcard in LIKE, hence the escape. The prefix also finds objects that
    // are not in the map, which then spoil the comparison or the count.
    static const QString sql =
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE name LIKE 'zvx\\_kassen%' ESCAPE '\\'");
    return sql;
}

// True when the file holds the five objects exactly as this version writes them.
bool speicherVorhanden(const db::Database& jahr)
{
    const QHash<QString, QString>& erwartet = speicherObjekte();
    int gefunden = 0;
    bool gleich = true;
    jahr.forEachRow(speicherAbfrage(), {}, [&](sqlite3_stmt* zeile) {
        const auto text = [zeile](int spalte) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(zeile, spalte)));
        };
        ++gefunden;
        gleich = gleich && erwartet.value(text(0)) == text(1);
    });
    return gleich && gefunden == erwartet.size();
}

// Adds one row (place, income flag, amount, +1 for a booking or -1 for one gone) to the sums.
void zaehleZeile(Saldenstand& stand, sqlite3_stmt* zeile, const db::AmountCells& betrag)
{
    const std::int64_t anzahl = sqlite3_column_int64(zeile, 3) < 0 ? -1 : 1;
    // Counted before the place is looked at, because this total is later compared with the table's
    // row count, which includes bookings without a place.
    stand.buchungen += anzahl;
    const sqlite3_int64 platz = sqlite3_column_int64(zeile, 0);
    // NULL needs a test of its own: SQLite hands it out as 0, which would pass for place 0.
    if (sqlite3_column_type(zeile, 0) == SQLITE_NULL || platz < 0 || platz > 6) {
        stand.ohnePlatz += anzahl;
        return;
    }
    const format::Decimal wert = betrag.at(zeile, 2);
    const bool einnahme = sqlite3_column_int(zeile, 1) != 0;
    // Adds for income that came and for an expense that went, else subtracts. An expense of 50,00
    // changed to 70,00 gives +50,00 for the old row and -70,00 for the new one, together -20,00.
    if (einnahme == (anzahl > 0))
        stand.salden[std::size_t(platz)] += wert;
    else
        stand.salden[std::size_t(platz)] -= wert;
}

// The triggers that record each change of a booking.
constexpr const char* Ausloeser[] = {"zvx_kassenbewegung_neu", "zvx_kassenbewegung_weg",
                                     "zvx_kassenbewegung_geaendert"};

// The triggers must go along with the tables: one left on EinAus_Tabelle would make the next new
// booking fail for want of zvx_kassenbewegung.
void entferneSalden(db::Database& jahr)
{
    for (const char* ausloeser : Ausloeser)
        jahr.execute(QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(ausloeser)));
    for (const char* tabelle : {"zvx_kassenstand", "zvx_kassenbewegung"})
        jahr.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(tabelle)));
}

void schreibeSummen(db::Database& jahr, const Saldenstand& stand)
{
    QVariantList werte{qlonglong(stand.buchungen), qlonglong(stand.ohnePlatz)};
    for (const format::Decimal& saldo : stand.salden)
        werte << qlonglong(saldo.raw());
    // Keeps the table at one row; gespeicherteSalden accepts no other number.
    jahr.execute(QStringLiteral("DELETE FROM zvx_kassenstand"));
    jahr.execute(QStringLiteral("INSERT INTO zvx_kassenstand VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"), werte);
}

} // namespace

Saldenstand zaehleSalden(const db::Database& jahr)
{
    Saldenstand stand;
    const db::AmountCells betrag;
    // IS gives 0 for a NULL flag where = would give NULL, and COLLATE BINARY keeps "e" from
    // counting as income. The constant 1 makes a booking look like an added change.
    jahr.forEachRow(QStringLiteral("SELECT Kasse_Bank, Ein_Aus IS 'E' COLLATE BINARY, Betrag, 1 "
                                   "FROM EinAus_Tabelle"),
                    {}, [&](sqlite3_stmt* zeile) { zaehleZeile(stand, zeile, betrag); });
    return stand;
}

std::optional<Saldenstand> gespeicherteSalden(const db::Database& jahr)
{
    try {
        if (!speicherVorhanden(jahr))
            return std::nullopt;
        Saldenstand stand;
        int zeilen = 0;
        jahr.forEachRow(
            QStringLiteral("SELECT buchungen, ohnePlatz, ort0, ort1, ort2, ort3, ort4, ort5, ort6 "
                           "FROM zvx_kassenstand"),
            {}, [&](sqlite3_stmt* zeile) {
                ++zeilen;
                stand.buchungen = sqlite3_column_int64(zeile, 0);
                stand.ohnePlatz = sqlite3_column_int64(zeile, 1);
                for (int ort = 0; ort < 7; ++ort)
                    stand.salden[std::size_t(ort)] =
                        format::Decimal::fromRaw(sqlite3_column_int64(zeile, 2 + ort));
            });
        if (zeilen != 1)
            return std::nullopt;
        const db::AmountCells betrag;
        jahr.forEachRow(QStringLiteral("SELECT Kasse_Bank, Ein_Aus IS 'E' COLLATE BINARY, Betrag, anzahl "
                                       "FROM zvx_kassenbewegung"),
                        {}, [&](sqlite3_stmt* zeile) {
                            zaehleZeile(stand, zeile, betrag);
                            ++stand.aenderungen;
                        });
        return stand;
    } catch (const format::ConversionError&) {
        return std::nullopt;
    } catch (const db::DbError&) {
        return std::nullopt;
    }
}

void legeSaldenAn(db::Database& jahr, const Saldenstand& stand)
{
    entferneSalden(jahr);
    const QHash<QString, QString>& objekte = speicherObjekte();
    for (const char* name : {"zvx_kassenstand", "zvx_kassenbewegung"})
        jahr.execute(objekte.value(QLatin1String(name)));
    schreibeSummen(jahr, stand);
    for (const char* name : Ausloeser)
        jahr.execute(objekte.value(QLatin1String(name)));
}

bool pflegeGespeicherteSalden(db::Database& jahr, Saldenpflege pflege)
{
    const std::optional<Saldenstand> stand = gespeicherteSalden(jahr);
    // A count that differs, such as 119 kept against 120 in the table, shows that bookings were
    // written past the triggers.
    const bool stimmt =
        stand &&
        stand->buchungen == jahr.rowCount(QStringLiteral("EinAus_Tabelle")); // the window's count, too
    // An edited booking records two changes, its old and its new state, so 500 edits already reach
    // the limit of 1000.
    if (stimmt && stand->aenderungen < FaltenAbAenderungen)
        return true; // read beside the sums until there are many: the opening writes nothing
    db::Transaction transaktion(jahr);
    if (stimmt) {
        // `stand` already contains the changes, so both statements belong in one transaction: new
        // sums beside the old changes would count them twice.
        schreibeSummen(jahr, *stand);
        jahr.execute(QStringLiteral("DELETE FROM zvx_kassenbewegung"));
    } else if (pflege == Saldenpflege::Schrittweise) {
        entferneSalden(jahr);
    } else {
        try {
            legeSaldenAn(jahr, zaehleSalden(jahr));
        } catch (const format::ConversionError&) {
            entferneSalden(jahr);
        }
    }
    transaktion.commit();
    // With Sofort this is true even when the year could not be summed and keeps nothing; false
    // means that a Saldenaufbau is due.
    return stimmt || pflege == Saldenpflege::Sofort;
}

Saldenaufbau::Saldenaufbau(const db::Database& jahr)
{
    vonVorn(jahr);
}

void Saldenaufbau::vonVorn(const db::Database& jahr)
{
    stand_ = {};
    letzteZeile_ = 0;
    // SQLite counts the rows changed over this connection, so a later difference shows a write
    // since this moment.
    aenderungen_ = sqlite3_total_changes64(jahr.handle());
}

bool Saldenaufbau::weiter(db::Database& jahr, int zeilen)
{
    if (sqlite3_total_changes64(jahr.handle()) != aenderungen_)
        vonVorn(jahr); // written since the pass began: the sums so far may be out of date
    try {
        const db::AmountCells betrag;
        int gelesen = 0;
        // Goes on behind the last row id instead of skipping rows by number, so late steps need
        // not walk over the bookings already summed.
        jahr.forEachRow(QStringLiteral("SELECT Kasse_Bank, Ein_Aus IS 'E' COLLATE BINARY, Betrag, 1, rowid "
                                       "FROM EinAus_Tabelle WHERE rowid > ? ORDER BY rowid LIMIT ?"),
                        {qlonglong(letzteZeile_), zeilen}, [&](sqlite3_stmt* zeile) {
                            zaehleZeile(stand_, zeile, betrag);
                            letzteZeile_ = sqlite3_column_int64(zeile, 4);
                            ++gelesen;
                        });
        // A full step may have more behind it. With 800 bookings and steps of 400 the third call
        // reads none and builds the balances. `zeilen` must be above 0: with 0 the answer would
        // stay false.
        if (gelesen == zeilen)
            return false;
        db::Transaction transaktion(jahr);
        legeSaldenAn(jahr, stand_);
        transaktion.commit();
    } catch (const format::ConversionError&) {
        // Ends the pass, since the same amount would fail again: the file is left without balances
        // and the caller still gets true.
        db::Transaction transaktion(jahr);
        entferneSalden(jahr);
        transaktion.commit();
    }
    return true;
}

void loescheAlleBuchungenDesJahres(db::Database& jahr)
{
    // The kept balances go first, so the bookings go without a trigger per row; then they are kept
    // again as zero.
    db::Transaction transaktion(jahr);
    entferneSalden(jahr);
    Buchungsablage(jahr).loescheAlle();
    // Zero bookings match the emptied table, so the next opening finds the balances in order.
    legeSaldenAn(jahr, {});
    transaktion.commit();
}

} // namespace zv::kasse
