#include "reports/charts/umsatz_statistik.h"

#include "documents/store/beleg_summen.h"
#include "platform/db/database/database.h"
#include "platform/db/statement/sqlite_statement.h"

#include <functional>
#include <sqlite3.h>

#include <QDate>
#include <vector>

namespace zv::charts
{

namespace
{

// The stored form of a date, as the date fields hold it, for comparing with them.
QString gespeichert(QDate tag)
{
    return tag.toString(QStringLiteral("yyyy-MM-dd"));
}

// The day of a stored date: its text "yyyy-mm-dd hh:mm:ss" read by its digits.
QDate tagDes(const db::detail::CellView& datum)
{
    const auto ziffern = [&datum](int von, int anzahl) {
        int zahl = 0;
        for (int k = von; k < von + anzahl; ++k)
            zahl = zahl * 10 + (datum.bytes[k] - '0');
        return zahl;
    };
    if (datum.storage == SQLITE_TEXT && datum.size >= 10 && datum.bytes[4] == '-' && datum.bytes[7] == '-')
        return QDate(ziffern(0, 4), ziffern(5, 2), ziffern(8, 2));
    return db::detail::cellValue(datum, db::FieldType::Date).toDate();
}

// The gross totals of the paid orders/invoices dated from `von` up to the day before `bis`, each
// added to the column that `spalte` gives for its date (counted from 0). A document's total is that
// of its positions (its partial payments are part of what was paid); one without stored totals
// counts nowhere.
std::vector<format::Decimal> summen(const db::Database& firma, QDate von, QDate bis, std::size_t spalten,
                                    const std::function<std::size_t(QDate)>& spalte, format::Decimal& gesamt)
{
    std::vector<format::Decimal> summe(spalten);
    const QString bedingung = QStringLiteral(
        "d.VendrakArt = 2 AND d.Bezahlt = 1 AND d.Rechnungsdatum >= ? AND d.Rechnungsdatum < ? AND "
        "d.SummeBrutto IS NOT NULL");
    const QVariantList werte{gespeichert(von), gespeichert(bis)};
    const QHash<QString, belege::Belegsummen> belege = belege::gespeicherteSummen(firma, bedingung, werte);
    // The cells are read straight from the rows: a year holds a hundred thousand invoices and more.
    firma.forEachRow(
        QStringLiteral("SELECT d.Rechnungsdatum, d.Rechnungsnummer FROM Rechnung_Tabelle d WHERE ") +
            bedingung,
        werte, [&](sqlite3_stmt* zeile) {
            const db::detail::CellView nummer = db::detail::columnCell(zeile, 1);
            if (nummer.storage == SQLITE_NULL)
                return; // no number, no positions
            const QString text = nummer.storage == SQLITE_TEXT
                                     ? QString::fromUtf8(nummer.bytes, nummer.size)
                                     : db::detail::cellValue(nummer, db::FieldType::Text).toString();
            const format::Decimal betrag = belege.value(text).brutto;
            summe.at(spalte(tagDes(db::detail::columnCell(zeile, 0)))) += betrag;
            gesamt += betrag;
        });
    return summe;
}

} // namespace

bool hatBezahlteRechnungen(const db::Database& firma)
{
    return firma
        .scalar(QStringLiteral("SELECT 1 FROM Rechnung_Tabelle WHERE VendrakArt = 2 AND Bezahlt = 1 LIMIT 1"))
        .isValid();
}

Diagrammdaten jahresumsatz(const db::Database& firma, int jahr, const std::array<QString, 13>& monatsnamen)
{
    format::Decimal gesamt;
    const std::vector<format::Decimal> summe = summen(
        firma, QDate(jahr, 1, 1), QDate(jahr + 1, 1, 1), 12,
        [](QDate tag) { return std::size_t(tag.month() - 1); }, gesamt);
    Diagrammdaten daten;
    daten.titel = QStringLiteral("Aufteilung des Jahresumsatzes nach Monaten");
    daten.fussnote = QString::number(jahr) + QStringLiteral(" (") + betragText(gesamt) + QLatin1Char(')');
    for (std::size_t monat = 0; monat < 12; ++monat)
        daten.saeulen.push_back(summenSaeule(monatsnamen.at(monat), QStringLiteral(" ("), summe[monat]));
    return daten;
}

Diagrammdaten quartalsumsatz(const db::Database& firma, int jahr)
{
    format::Decimal gesamt;
    const std::vector<format::Decimal> summe = summen(
        firma, QDate(jahr, 1, 1), QDate(jahr + 1, 1, 1), 4,
        [](QDate tag) { return std::size_t((tag.month() - 1) / 3); }, gesamt);
    Diagrammdaten daten;
    daten.titel = QStringLiteral("Quartalumsatz ") + QString::number(jahr);
    daten.fussnote = QStringLiteral("Gesamt: ") + betragText(gesamt);
    for (std::size_t quartal = 0; quartal < 4; ++quartal)
        daten.saeulen.push_back(
            summenSaeule(QString::number(quartal + 1), QStringLiteral(".Quartal ("), summe[quartal]));
    return daten;
}

Diagrammdaten monatsumsatz(const db::Database& firma, int jahr, int monat,
                           const std::array<QString, 13>& monatsnamen)
{
    const QDate erster(jahr, monat, 1);
    const int tage = erster.daysInMonth();
    format::Decimal gesamt;
    const std::vector<format::Decimal> summe = summen(
        firma, erster, erster.addMonths(1), std::size_t(tage),
        [](QDate tag) { return std::size_t(tag.day() - 1); }, gesamt);
    Diagrammdaten daten;
    daten.spaltenzahl = tage;
    daten.titel = QStringLiteral("Aufteilung des Monatumsatzes nach Tagen");
    daten.fussnote = monatsnamen.at(std::size_t(monat - 1)) + QLatin1Char(' ') + QString::number(jahr) +
                     QStringLiteral(" (") + betragText(gesamt) + QLatin1Char(')');
    for (int tag = 0; tag < tage; ++tag)
        daten.saeulen.push_back(
            summenSaeule(QString::number(tag + 1), QStringLiteral("   ("), summe[std::size_t(tag)]));
    return daten;
}

} // namespace zv::charts
