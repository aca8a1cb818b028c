#include "reports/charts/kunden_statistik.h"

#include "platform/db/core/german_collation.h"
#include "platform/db/database/database.h"
#include "platform/db/statement/sqlite_statement.h"
#include "platform/format/numeric_text.h"
#include "platform/runtime/runtime_error.h"

#include <QHash>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

namespace zv::charts
{

namespace
{

constexpr int kHoechstensNamen = 20;
constexpr int kLaenderspalten = 10;

QString tabelle(Adressen adressen)
{
    return adressen == Adressen::Kunden ? QStringLiteral("Kunden_Tabelle")
                                        : QStringLiteral("Lieferanten_Tabelle");
}

QString wer(Adressen adressen)
{
    return adressen == Adressen::Kunden ? QStringLiteral("Kunden") : QStringLiteral("Lieferanten");
}

// The counts of the distinct values of one field, told apart exactly (letter case and blanks
// count); Null is left out.
QHash<QString, std::int64_t> genaueAnzahlen(const db::Database& firma, const QString& sql,
                                            const QVariantList& werte = {})
{
    QHash<QString, std::int64_t> anzahlen;
    for (const db::Row& zeile : firma.query(sql, werte)) {
        if (!zeile.value(0).isNull())
            anzahlen.insert(zeile.value(0).toString(), zeile.value(1).toLongLong());
    }
    return anzahlen;
}

// The postal region of a postal code: its first digit, or nothing when it is no number or does not
// begin with a digit (" 80331", "+1234" and "D-80331" have none).
std::optional<int> region(const QString& plz)
{
    if (plz.isEmpty() || plz.at(0) < QLatin1Char('0') || plz.at(0) > QLatin1Char('9') ||
        !format::IsNumeric(plz))
        return std::nullopt;
    return plz.at(0).unicode() - '0';
}

// One country of the country chart: the code as its first record holds it (Null for the records
// without one), and how many records have a code the engine takes for the same.
struct Landgruppe {
    QVariant name;
    std::int64_t erster = 0; // the rowid of its first record
    std::int64_t anzahl = 0;
    bool bytes = false; // a code stored as bytes, not as text
};

// The groups of the codes of a table as the engine groups and orders them (without regard to case,
// umlauts and accents on their base letter): the most frequent first, equal counts by code, the
// records without a code last. The records are read once in the order they were added and counted
// under their exact codes; the few codes that the collation takes for equal are joined afterwards.
// Saves SQLite sorting every record by the collation to group them.
std::vector<Landgruppe> laendergruppen(const db::Database& firma, const QString& tabelle)
{
    QHash<QByteArray, Landgruppe> genau[2]; // texts, bytes
    Landgruppe ohne;
    firma.forEachRow(QStringLiteral("SELECT rowid, Land FROM %1 ORDER BY rowid").arg(tabelle), {},
                     [&](sqlite3_stmt* zeile) {
                         const db::detail::CellView code = db::detail::columnCell(zeile, 1);
                         if (code.storage == SQLITE_NULL) {
                             ++ohne.anzahl;
                             return;
                         }
                         const bool bytes = code.storage == SQLITE_BLOB;
                         QHash<QByteArray, Landgruppe>& art = genau[bytes ? 1 : 0];
                         auto gruppe = art.find(QByteArray::fromRawData(code.bytes, code.size));
                         if (gruppe == art.end())
                             gruppe = art.insert(QByteArray(code.bytes, code.size),
                                                 {db::detail::cellValue(code, std::nullopt),
                                                  sqlite3_column_int64(zeile, 0), 0, bytes});
                         ++gruppe->anzahl;
                     });
    // The exact codes joined as the collation compares them, each group named by its first record.
    QHash<QString, Landgruppe> gefaltet;
    std::vector<Landgruppe> gruppen;
    for (const QHash<QByteArray, Landgruppe>& art : genau) {
        for (const Landgruppe& g : art) {
            if (g.bytes) {
                gruppen.push_back(g);
                continue;
            }
            Landgruppe& gleich = gefaltet[db::germanFold(g.name.toString())];
            if (gleich.anzahl == 0 || g.erster < gleich.erster) {
                gleich.name = g.name;
                gleich.erster = g.erster;
            }
            gleich.anzahl += g.anzahl;
        }
    }
    for (const Landgruppe& g : std::as_const(gefaltet))
        gruppen.push_back(g);
    // Texts before bytes at equal counts, as the engine orders them; an empty code is no Null.
    std::sort(gruppen.begin(), gruppen.end(), [](const Landgruppe& a, const Landgruppe& b) {
        if (a.anzahl != b.anzahl)
            return a.anzahl > b.anzahl;
        if (a.bytes != b.bytes)
            return b.bytes;
        return a.bytes ? a.name.toByteArray() < b.name.toByteArray()
                       : db::germanCompare(a.name.toString(), b.name.toString()) < 0;
    });
    if (ohne.anzahl > 0)
        gruppen.push_back(ohne);
    return gruppen;
}

} // namespace

QStringList leseNamenliste(const db::Database& firma, Namenliste liste)
{
    const QString sql = liste == Namenliste::Gruppen
                            ? QStringLiteral("SELECT Gruppenname FROM K_Grname_Tabelle ORDER BY Gruppenname")
                            : QStringLiteral("SELECT Stichwort FROM K_Stichw_Tabelle ORDER BY Stichwort");
    QStringList namen;
    for (const db::Row& zeile : firma.query(sql)) {
        if (namen.size() == kHoechstensNamen)
            throw runtime::RuntimeError::standard(runtime::runtime_err::SubscriptOutOfRange);
        namen << zeile.value(0).toString();
    }
    return namen;
}

Diagrammdaten namenStatistik(const db::Database& firma, Namenliste liste, const QStringList& namen,
                             const QString& beschriftung, QDate heute)
{
    const bool gruppen = liste == Namenliste::Gruppen;
    const QHash<QString, std::int64_t> anzahlen = genaueAnzahlen(
        firma,
        gruppen ? QStringLiteral("SELECT Gruppe, COUNT(*) FROM Kunden_Tabelle GROUP BY Gruppe COLLATE BINARY")
                : QStringLiteral(
                      "SELECT Stichwort, COUNT(*) FROM Kunden_Tabelle GROUP BY Stichwort COLLATE BINARY"));
    Diagrammdaten daten;
    const QString wort = beschriftung.isEmpty()
                             ? (gruppen ? QStringLiteral("Gruppe") : QStringLiteral("Stichwort"))
                             : beschriftung;
    daten.titel =
        wort + QStringLiteral(" (") + heute.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(')');
    for (const QString& name : namen) {
        if (!name.isEmpty())
            daten.saeulen.push_back(zaehlSaeule(name, anzahlen.value(name)));
    }
    daten.spaltenzahl = int(daten.saeulen.size());
    return daten;
}

std::optional<Diagrammdaten> laenderStatistik(const db::Database& firma, Adressen adressen)
{
    const std::vector<Landgruppe> gruppen = laendergruppen(firma, tabelle(adressen));
    Diagrammdaten daten;
    daten.titel = QStringLiteral("Länder-Statistik (") + wer(adressen) + QLatin1Char(')');
    std::int64_t sonstige = 0;
    int laender = 0;
    for (const Landgruppe& gruppe : gruppen) {
        if (gruppe.name.isNull() || laender == kLaenderspalten) {
            sonstige += gruppe.anzahl;
            if (!gruppe.name.isNull())
                ++laender;
            continue;
        }
        ++laender;
        daten.saeulen.push_back(zaehlSaeule(gruppe.name.toString(), gruppe.anzahl));
    }
    if (laender == 0)
        return std::nullopt;
    daten.saeulen.push_back(zaehlSaeule(QStringLiteral("Sonstige"), sonstige));
    daten.spaltenzahl = int(daten.saeulen.size());
    return daten;
}

Diagrammdaten postleitzahlStatistik(const db::Database& firma, Adressen adressen, const QString& land)
{
    QString sql = QStringLiteral("SELECT Plz, COUNT(*) FROM %1").arg(tabelle(adressen));
    QVariantList werte;
    if (!land.isEmpty()) {
        sql += QStringLiteral(" WHERE Land = ? COLLATE BINARY");
        werte << land;
    }
    sql += QStringLiteral(" GROUP BY Plz COLLATE BINARY");
    std::array<std::int64_t, 11> anzahl{};
    for (const db::Row& zeile : firma.query(sql, werte)) {
        const std::optional<int> ziffer =
            zeile.value(0).isNull() ? std::nullopt : region(zeile.value(0).toString());
        anzahl[std::size_t(ziffer.value_or(10))] += zeile.value(1).toLongLong();
    }
    Diagrammdaten daten;
    daten.spaltenzahl = 11;
    daten.titel = QStringLiteral("Postlz.-Statistik (") +
                  (land.isEmpty() ? QString() : land + QLatin1Char('-')) + wer(adressen) + QLatin1Char(')');
    for (int ziffer = 0; ziffer < 10; ++ziffer)
        daten.saeulen.push_back(
            zaehlSaeule(QString::number(ziffer) + QStringLiteral("..."), anzahl[std::size_t(ziffer)]));
    daten.saeulen.push_back(zaehlSaeule(QStringLiteral("Keine Angabe"), anzahl[10]));
    return daten;
}

Diagrammdaten bundeslandStatistik(const db::Database& firma, const std::array<QString, 16>& bundeslaender)
{
    std::int64_t ohne = 0;
    QHash<QString, std::int64_t> anzahlen;
    for (const db::Row& zeile : firma.query(QStringLiteral(
             "SELECT Bundesland, COUNT(*) FROM Kunden_Tabelle GROUP BY Bundesland COLLATE BINARY"))) {
        if (zeile.value(0).isNull())
            ohne += zeile.value(1).toLongLong();
        else
            anzahlen.insert(zeile.value(0).toString(), zeile.value(1).toLongLong());
    }
    Diagrammdaten daten;
    daten.spaltenzahl = 17;
    daten.titel = QStringLiteral("Bundesländer-Statistik (Kunden)");
    for (const QString& land : bundeslaender)
        daten.saeulen.push_back(zaehlSaeule(land, anzahlen.value(land)));
    daten.saeulen.push_back(zaehlSaeule(QStringLiteral("Keine Angabe"), ohne));
    return daten;
}

} // namespace zv::charts
