#include "reports/charts/kunden_statistik.h"

#include "platform/db/database/database.h"
#include "platform/format/numeric_text.h"
#include "platform/runtime/runtime_error.h"

#include <QHash>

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
    // One group per code as the engine compares codes (without regard to case), named by the
    // first record that has it; the records without a code come last.
    const std::vector<db::Row> gruppen =
        firma.query(QStringLiteral("SELECT Land, MIN(rowid), COUNT(*) FROM %1 GROUP BY Land ORDER BY Land IS "
                                   "NULL, COUNT(*) DESC, Land")
                        .arg(tabelle(adressen)));
    Diagrammdaten daten;
    daten.titel = QStringLiteral("Länder-Statistik (") + wer(adressen) + QLatin1Char(')');
    std::int64_t sonstige = 0;
    int laender = 0;
    for (const db::Row& gruppe : gruppen) {
        const std::int64_t anzahl = gruppe.value(2).toLongLong();
        if (gruppe.value(0).isNull() || laender == kLaenderspalten) {
            sonstige += anzahl;
            if (!gruppe.value(0).isNull())
                ++laender;
            continue;
        }
        ++laender;
        daten.saeulen.push_back(zaehlSaeule(gruppe.value(0).toString(), anzahl));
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
