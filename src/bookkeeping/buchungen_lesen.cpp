/*
 * Reads bookings from one year file or from every year of a period and hands each row to a
 * callback. leseZeitraum derives the years from the bounds, fuerJedesJahr supplies a database for
 * each, and leseJahr runs the filtered query on it. Rows are sorted within a year, and years
 * follow in ascending order.
 */
#include "bookkeeping/buchungen_lesen.h"

#include "bookkeeping/kassen_datei.h"
#include "bookkeeping/kassenbuchjahr.h"

#include <QStringList>

namespace zv::kasse
{

void leseJahr(const db::Database& jahr, const Buchungsauswahl& auswahl,
              const std::function<void(const Buchungszeile&)>& zeile)
{
    QStringList bedingungen;
    QVariantList werte;
    // Adds a condition and its value together, so the placeholders and the bound values stay in
    // step.
    const auto bedingung = [&](const char* text, const QVariant& wert) {
        bedingungen << QLatin1String(text);
        werte << wert;
    };
    if (auswahl.von)
        bedingung("Sort_Datum1 >= ?", *auswahl.von);
    if (auswahl.bis)
        bedingung("Sort_Datum1 <= ?", *auswahl.bis);
    if (auswahl.kasseBank)
        bedingung("Kasse_Bank = ?", *auswahl.kasseBank);
    if (!auswahl.einAus.isEmpty())
        bedingung("Ein_Aus = ?", auswahl.einAus);
    QString sql = QStringLiteral("SELECT * FROM EinAus_Tabelle");
    if (!bedingungen.isEmpty())
        sql += QStringLiteral(" WHERE ") + bedingungen.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY Sort_Datum1, Sort_Datum2, Ident_Nr");
    for (const db::Row& row : jahr.query(sql, werte))
        zeile(row);
}

void leseZeitraum(const QString& firmenPfad, const Kassenbuchjahr* offen, const Buchungsauswahl& auswahl,
                  const std::function<void(const Buchungszeile&)>& zeile)
{
    if (!auswahl.von || !auswahl.bis)
        throw db::DbError(db::err::General, QStringLiteral("Zeitraum ohne Anfang oder Ende"));
    // From 20231115 to 20240210 the years 2023 and 2024 are visited; the same bounds then limit
    // the rows in each.
    fuerJedesJahr(firmenPfad, offen, *auswahl.von / 10000, *auswahl.bis / 10000,
                  [&](const db::Database& jahr) { leseJahr(jahr, auswahl, zeile); });
}

void fuerJedesJahr(const QString& firmenPfad, const Kassenbuchjahr* offen, int vonJahr, int bisJahr,
                   const std::function<void(const db::Database&)>& jahr)
{
    for (int j = vonJahr; j <= bisJahr; ++j) {
        const QString pfad = kassenDateiPfad(firmenPfad, j);
        // The open year is read through its existing connection instead of opening its file a
        // second time.
        if (offen && offen->offen() && offen->pfad() == pfad) {
            jahr(offen->datenbank());
            continue;
        }
        std::optional<db::Database> datei;
        try {
            datei = db::Database::open(pfad);
        } catch (const db::DbError& fehler) {
            // A year without a file is passed over, so gaps in the period are allowed; any other
            // failure stops the run.
            if (fehler.number() == db::err::FileNotFound)
                continue;
            throw;
        }
        jahr(*datei);
    }
}

} // namespace zv::kasse
