#pragma once

#include "platform/runtime/uhr.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

namespace zv
{

// The firm's own data as the report headers print them; a missing (Null) field is std::nullopt,
// an empty text counts as present.
struct FirmData {
    std::optional<QString> F_Firma;
    std::optional<QString> F_Zusatz1;
    std::optional<QString> F_Strasse;
    std::optional<QString> F_Land;
    std::optional<QString> F_Plz;
    std::optional<QString> F_Ort;
    std::optional<QString> F_Steuernummer;
};

// What a report window reads of the program's shared state, handed in by its opener so that the
// report frame depends on nothing but the drawing surface.
struct ReportContext {
    int Auswahl_Kasse_Bank = 7; // cash or bank place: 0 to 4 bank connections, 5 cash, 6 other, 7 all
    QStringList Firmenbanken;   // the bank names of the firm's five bank connections
    QString Datum_Von;          // period start "dd.mm.yyyy", empty when open
    QString Datum_Bis;          // period end "dd.mm.yyyy", empty when open
    QString Homewaehrung = QStringLiteral("EUR");
    int Kassenjahr = 0;      // business year of the open cash book
    int Dialog_Ergebnis = 0; // the opener's mode
    QDate today = runtime::heute();

    // Reads the first row of Firmendaten_Tabelle (std::nullopt: the table holds no row); called each
    // time a header prints the firm block. May throw: the header then shows the error box and ends.
    std::function<std::optional<FirmData>()> Firmendaten;
    // The voucher date (Belegdatum, as stored) of the first booking of the open cash-book year in the
    // given Jet sort order, std::nullopt when the year holds none. May throw, as above.
    std::function<std::optional<QString>(const QString& sortOrder)> ErsteBuchung;
    // The program's error box (Fehler_Anzeigen); without one the error goes to the log.
    std::function<void(const std::exception&)> Fehler_Anzeigen;

    void showError(const std::exception& error) const;
};

} // namespace zv
