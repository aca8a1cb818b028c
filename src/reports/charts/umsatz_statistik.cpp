#include "reports/charts/umsatz_statistik.h"

#include "documents/store/beleg_summen.h"
#include "platform/db/database/database.h"
#include "platform/db/database/money_total.h"
#include "platform/db/statement/sqlite_statement.h"

#include <functional>
#include <sqlite3.h>

#include <QDate>
#include <string>
#include <string_view>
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
// of its positions (its partial payments are part of what was paid), each amount to the cent as
// stored, a position without net and gross amount a text line; one without stored totals counts
// nowhere. One reading of the positions joined to their documents: the documents of the period
// along their index by date, each one's positions along theirs by number (told apart exactly, as
// the document's own positions are), in that order whatever statistics the file holds.
std::vector<format::Decimal> summen(const db::Database& firma, QDate von, QDate bis, std::size_t spalten,
                                    const std::function<std::size_t(QDate)>& spalte, format::Decimal& gesamt)
{
    std::vector<format::Decimal> summe(spalten);
    const db::AmountCells betrag;
    std::string letztesDatum;
    std::size_t letzteSpalte = 0;
    bool gemerkt = false; // whether letztesDatum holds the last row's date text
    firma.forEachRow(umsatzAbfrage(), {gespeichert(von), gespeichert(bis)}, [&](sqlite3_stmt* zeile) {
        if (belege::ohneBetragszelle(db::detail::columnCell(zeile, 1)) &&
            belege::ohneBetragszelle(db::detail::columnCell(zeile, 2)))
            return;          // a text line
        betrag.at(zeile, 1); // a net amount that is no number stops the chart as the totals do
        const format::Decimal brutto = betrag.at(zeile, 2);
        // The documents come in date order: a day's column is worked out once.
        const db::detail::CellView datum = db::detail::columnCell(zeile, 0);
        const std::string_view tag = datum.storage == SQLITE_TEXT
                                         ? std::string_view(datum.bytes, std::size_t(datum.size))
                                         : std::string_view();
        if (!gemerkt || tag != letztesDatum) {
            letzteSpalte = spalte(tagDes(datum));
            letztesDatum.assign(tag);
            gemerkt = datum.storage == SQLITE_TEXT;
        }
        summe.at(letzteSpalte) += brutto;
        gesamt += brutto;
    });
    return summe;
}

} // namespace

QString umsatzAbfrage()
{
    return QStringLiteral(
        "SELECT d.Rechnungsdatum, p.Gesamtpreis_Netto, p.Gesamtpreis_Brutto FROM Rechnung_Tabelle d "
        "CROSS JOIN Gesamt_Bestell_Tabelle p WHERE d.VendrakArt = 2 AND d.Bezahlt = 1 AND "
        "d.Rechnungsdatum >= ?1 AND d.Rechnungsdatum < ?2 AND d.SummeBrutto IS NOT NULL AND "
        "d.Rechnungsnummer <> '' AND p.Rechnungsnummer = d.Rechnungsnummer AND "
        "p.Rechnungsnummer = d.Rechnungsnummer COLLATE BINARY");
}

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
