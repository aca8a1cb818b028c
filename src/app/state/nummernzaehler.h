#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <array>
#include <cstdint>
#include <optional>

// The number counters of a firm: the next number of each kind in the first row of the firm's
// Version_Tabelle, and the cash book's voucher counter in Belegnummer_Tabelle. This is the only
// code that writes them. Each change reads the counter, moves it on and writes it inside a
// transaction on the caller's connection (the caller's own, joined, when one is running; else one
// of its own that takes the file's write lock before it reads), so that two programs on one firm
// never give the same number and a program killed before its commit leaves the counter as it was,
// with the row that took the number.
namespace zv::zaehler
{

enum class Zaehler {
    Angebot,              // AktAngebotNummer: quotes
    Auftragsbestaetigung, // AktVendrakbestNummer: order confirmations, at their first output
    Lieferschein,         // AktLieferNummer: delivery notes, at their first output
    Rechnung,             // AktRechnNummer: orders and invoices
    Kunde,                // AktKundenNummer: customers
    Lieferant,            // AktLftNummer: suppliers (only set in the number-range window)
    LftBestellung,        // AktLftBestellnummer: supplier orders
};

// The counters the number-range window shows, in its row order.
inline constexpr std::array<Zaehler, 7> Nummernkreise = {Zaehler::Angebot,      Zaehler::Auftragsbestaetigung,
                                                         Zaehler::Lieferschein, Zaehler::Rechnung,
                                                         Zaehler::Kunde,        Zaehler::Lieferant,
                                                         Zaehler::LftBestellung};

// The counter's field in Version_Tabelle.
QString feldname(Zaehler zaehler);

// The counter as it stands (a number offered before a save); nothing when it is Null or the table
// has no row.
std::optional<std::int64_t> stand(const db::Database& firma, Zaehler zaehler);

// Customers: the counter raised by one from its own value, whatever number the new row took; a
// Null counter stays Null.
void erhoehe(db::Database& firma, Zaehler zaehler);

// Documents and supplier orders: after a row was stored under `nummer` (the number wished, or the
// next free one when it was taken) the counter stands at least at that number plus one and never
// goes back. A number that is no number, or above 99999998, leaves it. Error 3021 without a row.
void rueckeVor(db::Database& firma, Zaehler zaehler, const QString& nummer);
// Where that rule puts a counter that stood at `bisher`; nothing when it stays.
std::optional<int> nachSpeichern(QStringView gespeichert, int bisher);

// Order confirmations and delivery notes: the counter's number, or the next one above it that no
// document of Rechnung_Tabelle carries in the kind's field yet; the counter then stands at that number
// plus one. Throws db::DbError 3021 without a row, runtime::RuntimeError 94 for a Null counter and 6
// past the largest number; the counter is then unchanged.
std::int32_t vergibFreieNummer(db::Database& firma, Zaehler zaehler);

// The number-range window: the counters of `Nummernkreise` set to `werte`, all in one write. Error
// 3021 without a row; the other fields stay.
void setzeNummernkreise(db::Database& firma, const std::array<std::int64_t, 7>& werte);

// The cash book's voucher counter: Anfangsbelegnummer of the first row of Belegnummer_Tabelle, read
// and moved on the firm's connection or, under the schema name `schema`, on a year file's connection
// with the firm file attached (the booking and the counter's step then commit as one). Numbering is
// off without a row or value and at 0 or below.
inline constexpr std::int64_t HoechsteBelegnummer = 999'999'999'999'999;
// The counter as it stands; nothing without a row or value.
std::optional<std::int64_t> belegzaehler(const db::Database& db,
                                         const QString& schema = QStringLiteral("main"));
// The counter's number for a new booking, the counter moved on (after HoechsteBelegnummer comes 1);
// nothing, and nothing written, while numbering is off.
std::optional<std::int64_t> vergibBelegnummer(db::Database& db, const QString& schema);
// The voucher-number dialog: the table's rows replaced by one holding `wert` (Null: no number).
void setzeBelegzaehler(db::Database& firma, const QVariant& wert);

} // namespace zv::zaehler
