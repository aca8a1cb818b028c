#pragma once

// The invoices that "Rechnungen übernehmen" offers for booking, read from the firm's documents, and
// what an invoice proposes for its booking.

#include "platform/db/database.h"

#include <QString>
#include <array>
#include <functional>

namespace zv::kasse
{

// The choice of RechnAusw2.
struct Rechnungsauswahl {
    int vonSortDatum = 0; // yyyymmdd
    int bisSortDatum = 0;
    bool nurBezahlte = false;
    QString zahlungsweg; // empty: any payment way; else matched as it stands
};

// One invoice as the takeover lists it (dates "dd.mm.yyyy", totals as stored).
struct Rechnungszeile {
    QString rechnungsdatum;
    QString rechnungsnummer;
    QString kundennummer;
    QString anschrift1;
    QString anschrift3;
    QString anschrift4;
    QString summeNetto;
    QString summeBrutto; // the amount still due: the gross total less the partial payments
    QString zahlungsdatum;
    std::array<QString, 3> teilzahlungen;
};

// The SELECT of the orders and invoices (VendrakArt 2) whose R_SortDatum lies in the period, only
// the paid ones when asked, only those of the payment way when one is given; ordered by invoice
// date and number. The bounds and the payment way are bound values (`werte`). Its columns:
// Rechnungsdatum, Rechnungsnummer, Kundennummer, Anschrift1, Anschrift3, Anschrift4, SummeBrutto,
// SummeNetto, Zahlungsdatum and the three partial payments.
struct Rechnungsabfrage {
    QString sql;
    QVariantList werte;
};
Rechnungsabfrage rechnungsAbfrage(const Rechnungsauswahl& auswahl);
// The invoice of one row of that SELECT, `wert` giving the row's value of a column.
Rechnungszeile rechnungAusZeile(const std::function<QVariant(int spalte)>& wert);

// The tax part an invoice proposes for the amount still due: the invoice's VAT (gross total less
// net total, the gross total being the amount due plus the partial payments), for a partly paid
// invoice the share of the amount due, to the cent; as plain number text ("19", "15,97"). Empty
// when the invoice has no net total or no VAT. Raises ConversionError 13 for a total that is no
// number.
QString steueranteilDerRechnung(const Rechnungszeile& rechnung);

} // namespace zv::kasse
