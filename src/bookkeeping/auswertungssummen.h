#pragma once

// The totals behind the cash book's statements: the VAT return per VAT row, and the period sums
// per ledger account that the income-surplus statement, the profit statement, the account sums,
// the private shares and the previous-year comparison print. Each run reads the bookings once,
// adds every stored amount rounded to the cent in Decimal, and writes the accounts' scratch sums
// in one transaction.

#include "bookkeeping/buchungen_lesen.h"
#include "platform/format/decimal.h"

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>

namespace zv::db
{
class Database;
}

namespace zv::kasse
{

class Kassenbuchjahr;

// Where a run reads its bookings: the year files beside the firm database, the open year through
// the cash book's connection.
struct Buchungsquelle {
    QString firmenPfad;
    const Kassenbuchjahr* offen = nullptr;
};

// A date "dd.mm.yyyy" as the number yyyymmdd of Sort_Datum1; nothing for an empty text.
std::optional<int> datumszahl(const QString& datum);

// True when the run reads the open year alone: a bound is missing, or both lie in `kassenjahr`.
// Only that reading reports a period without bookings; a walk across years shows zeros.
bool liestOffenesJahr(const Buchungsauswahl& auswahl, int kassenjahr);

// What the totals read of a booking: account (Afa_Konto), VAT row (Steuersatz), gross amount and
// VAT to the cent (nothing when Null), direction (Ein_Aus, empty when Null) and place (Kasse_Bank).
struct Summenbuchung {
    std::optional<std::int32_t> konto;
    std::optional<double> satz;
    std::optional<format::Decimal> betrag;
    std::optional<format::Decimal> mwst;
    QString einAus;
    int ort = 0;
};

// The bookings of the choice, in no particular order: across the years of the period when it
// leaves the open year, otherwise the open year's. Returns how many were read.
int leseBuchungen(const Buchungsquelle& quelle, const Buchungsauswahl& auswahl, int kassenjahr,
                  const std::function<void(const Summenbuchung&)>& zeile);

// The kind letter (EA_Konto) of every account by its number, read once per run.
using Kontoarten = std::unordered_map<std::int32_t, QString>;
Kontoarten ladeKontoarten(const db::Database& firma);

// ---- VAT return ----

struct UstZeilensumme {
    format::Decimal nettoEinnahmen;
    format::Decimal umsatzsteuer;
    format::Decimal nettoAusgaben;
    format::Decimal vorsteuer;
};
using Umsatzsteuersummen = std::array<UstZeilensumme, 10>;

// Adds one booking to the rows: bookings on private and neutral accounts count nowhere, all others
// (asset accounts and unknown accounts too) by their direction on the row of their Steuersatz (none:
// row 0); the net amount is gross minus VAT, the VAT goes to the output or input VAT of the row.
// Row 1 ("nur Steuer") takes VAT only. A booking without direction adds nothing. Throws
// std::out_of_range for a VAT row outside 0 to 9.
void addiereUst(Umsatzsteuersummen& summen, const Kontoarten& arten, const Summenbuchung& buchung);

// ---- Quick summary ----

struct Auskunftssummen {
    format::Decimal einnahmen;
    format::Decimal ausgaben;
    format::Decimal umsatzsteuer;
    format::Decimal vorsteuer;
    std::array<format::Decimal, 7> orte; // the net movement of each cash or bank place 0 to 6
};

// Adds one booking: income and expenses of the place `ort` (none: every place) without the asset,
// neutral and private accounts, their VAT with the assets' VAT, and the booking's movement of its
// own place whatever its account. A booking without direction adds nothing. Throws
// std::out_of_range for a place outside 0 to 6.
void addiereAuskunft(Auskunftssummen& summen, const Kontoarten& arten, std::optional<int> ort,
                     const Summenbuchung& buchung);

// ---- Account sums ----

// How a run counts a booking in its account.
enum class Kontoregel {
    // Every account but the fixed-asset ones: the account's total (income and expense accounts
    // through betragImKonto) into Einnahmen/MwstEin; the VAT of asset purchases into
    // vorsteuerAnlagekauf. Profit statement, private shares, non-deductible costs.
    Gewinn,
    // As Gewinn, neutral accounts left out. Income-surplus statement.
    Ueberschuss,
    // Private accounts (and accounts without kind) only, split by direction. Income-surplus
    // statement for the private accounts.
    Privat,
    // Every account's total through betragImKonto into Einnahmen/MwstEin. Sums of income and of
    // expense accounts, previous-year comparison.
    Kontostand,
    // Every account, split by direction: "E" income, anything else expense. Sums of private, asset
    // and neutral accounts.
    NachRichtung,
};

struct Kontosumme {
    format::Decimal einnahmen;
    format::Decimal mwstEin;
    format::Decimal ausgaben;
    format::Decimal mwstAus;
};

struct Kontensummen {
    std::map<std::int32_t, Kontosumme> konten;
    format::Decimal vorsteuerAnlagekauf;
};

// Adds one booking by the rule. A booking whose account is unknown or missing, or without an
// amount, adds nothing.
void addiereKonto(Kontensummen& summen, Kontoregel regel, const Kontoarten& arten,
                  const Summenbuchung& buchung);

// Writes the sums into Konten_Tabelle in one transaction: the four sums of every account cleared
// (with `vorjahr` the four previous-year sums too) and the accounts with bookings written. A
// failure leaves the sums of the run before. Throws db::DbError.
void schreibeKontensummen(db::Database& firma, const Kontensummen& summen,
                          const Kontensummen* vorjahr = nullptr);

} // namespace zv::kasse
