#pragma once

// The invoices that "Rechnungen übernehmen" offers for booking, read from the firm's documents, and
// what an invoice proposes for its booking.

#include "platform/db/database.h"

#include <QString>
#include <QStringList>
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

// The orders and invoices (VendrakArt 2) whose R_SortDatum lies in the period, only the paid ones
// when asked, only those of the payment way when one is given, as a Jet filter of Rechnung_Tabelle
// (the payment way a quoted literal, bound as a value when the filter is translated), and their
// order: by invoice date and number.
struct Rechnungsfilter {
    QString filter;
    QString sortierung;
};
Rechnungsfilter rechnungsFilter(const Rechnungsauswahl& auswahl);

// The fields of Rechnung_Tabelle an invoice is read from: Rechnungsdatum, Rechnungsnummer,
// Kundennummer, Anschrift1, Anschrift3, Anschrift4, SummeBrutto (the first seven as the takeover
// shows them), SummeNetto, Zahlungsdatum and the three partial payments.
const QStringList& rechnungsFelder();
// The invoice of one row, `wert` giving the row's value of a field.
Rechnungszeile rechnungAusZeile(const std::function<QVariant(const QString& feld)>& wert);

// The tax part an invoice proposes for the amount still due: the invoice's VAT (gross total less
// net total, the gross total being the amount due plus the partial payments), for a partly paid
// invoice the share of the amount due, to the cent; as plain number text ("19", "15,97"). Empty
// when the invoice has no net total or no VAT. Raises ConversionError 13 for a total that is no
// number.
QString steueranteilDerRechnung(const Rechnungszeile& rechnung);

} // namespace zv::kasse
