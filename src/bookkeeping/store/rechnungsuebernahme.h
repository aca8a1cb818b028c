#pragma once

// The invoices that "Rechnungen übernehmen" offers for booking, read from the firm's documents, and
// what an invoice proposes for its booking.

#include "app/state/global_state.h"
#include "bookkeeping/store/buchung.h"
#include "documents/store/beleg_summen.h"
#include "platform/db/database/database.h"
#include "platform/format/decimal.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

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
// order: by invoice date (its number yyyymmdd first, then as stored) and number.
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

// A part payment received on an invoice: its field (1 to 3, Teilzahlung1_Brutto to
// Teilzahlung3_Brutto) and its gross amount.
struct Teilzahlung {
    int nummer = 0;
    format::Decimal betrag;
};
// The part payments of an invoice: each field that holds an amount other than 0, in field order.
// Raises ConversionError 13 for a text that is no number.
std::vector<Teilzahlung> teilzahlungenDerRechnung(const Rechnungszeile& rechnung);

// The tax part of an amount paid on an invoice of one rate (the amount still due, or a part
// payment): the invoice's VAT (gross total less net total, the gross total being the amount due
// plus the part payments) in the proportion of the amount to the gross total, to the cent. None
// when the invoice has no net total, no VAT or no amount due or paid. Raises ConversionError 13 for
// a total that is no number.
std::optional<format::Decimal> steueranteilFuer(const Rechnungszeile& rechnung,
                                                const format::Decimal& betrag);

// The tax part of an amount booked for an invoice of one VAT rate `satz` (the amount still due, or
// what the user put in its place): for the amount still due the invoice's own (steueranteilFuer),
// for any other amount the tax of that amount at the invoice's rate, as the cash book takes it out
// of a gross amount (CheckMwst): 2,00 of 12,50 at 19 %, -0,80 of -5,00. None at 0 % and where the
// invoice has no tax for its amount due. Raises ConversionError 13 for a total that is no number.
std::optional<format::Decimal> steuerDesBetrags(const Rechnungszeile& rechnung, const format::Decimal& satz,
                                                const format::Decimal& betrag);

// The totals of a stored invoice by the documents' rule for sums, over its stored positions (none: no
// rate). Raises ConversionError 13 for a stored amount that is no number.
belege::Belegsummen summenDerRechnung(db::Database& firmenDB, const QString& rechnungsnummer);

// One of the bookings an invoice of several VAT rates is taken over as: a rate's share of the amount.
struct Satzanteil {
    format::Decimal satz;   // per cent
    format::Decimal betrag; // gross
    format::Decimal mwst;
};

// The amount `betrag` booked for an invoice (the amount still due, or what the user put in its
// place) split over its VAT rates: each rate's gross (its positions' net plus the rate's VAT) and VAT
// in the proportion of `betrag` to the invoice's gross total, to the cent; the last rate takes what
// the others leave, so that the amounts add up to `betrag` and the VAT to the invoice's VAT share of
// it. `haupt`, when it is one of the rates, comes first, else the rate of the largest gross; the
// others follow by rate. Empty for an
// invoice of fewer than two rates or without a gross total: it is one booking.
std::vector<Satzanteil> teileNachSaetzen(const belege::Belegsummen& summen, const format::Decimal& betrag,
                                         std::optional<format::Decimal> haupt = std::nullopt);

// The booking texts of an invoice's bookings split by rate, each on its own account: where the text
// in the boxes is the one the account choice put there (`textVomKonto`), each booking takes the text
// of its own account (`kontotext`, empty where the account has none), as the account rule gives it;
// a text the user typed, or the one naming the invoice, stays on every booking as it stands.
void setzeBuchungstexte(std::vector<Buchung>& buchungen, bool textVomKonto,
                        const std::function<QString(std::int32_t konto)>& kontotext);

// The row of the rate list for a rate: the first named row of `saetze` whose rate it is (0 % the
// row "steuerfrei"); none when no row has it.
std::optional<int> steuerzeileVon(const format::Decimal& satz,
                                  const std::array<Steuersatz_Eintrag, 10>& saetze);
// The rate of a row of `saetze`; none for a row without a name or a rate that is no number.
std::optional<format::Decimal> satzDerZeile(int zeile, const std::array<Steuersatz_Eintrag, 10>& saetze);

// The income account proposed for the bookings of a rate row: the lowest-numbered account of kind
// "E" with that row. Throws db::DbError.
std::optional<std::int32_t> erloeskontoVon(db::Database& firmenDB, int steuerzeile);

// Whether a booking text names the invoice as the takeover of earlier builds wrote it: it starts
// with "Rechnung-Nr.: " and the number whole, not the start of a longer number ("Rechnung-Nr.:
// 4000001" does not name 400000).
bool textNenntRechnung(const QString& text, const QString& rechnungsnummer);

// Whether the invoice has been taken over into this year: a booking of the year notes it
// (Buchungsablage::fuegeEinFuerRechnung), or a booking's text names it as earlier builds wrote it
// (textNenntRechnung). A few steps of the indexes, whatever the size of the year. Throws
// db::DbError.
bool rechnungGebucht(db::Database& jahrDB, const QString& rechnungsnummer);

} // namespace zv::kasse
