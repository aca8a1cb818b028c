#pragma once

// The totals behind the cash book's statements: the VAT return per VAT row, and the period sums
// per ledger account that the income-surplus statement, the profit statement, the account sums,
// the private shares and the previous-year comparison print. Each run reads the bookings once,
// adds every stored amount rounded to the cent in Decimal, and writes the accounts' scratch sums
// in one transaction.

#include "bookkeeping/store/buchungen_lesen.h"
#include "platform/format/decimal.h"

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <set>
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
// VAT to the cent (nothing when Null), direction (Ein_Aus, empty when Null), place (Kasse_Bank),
// voucher date (Sort_Datum1, 0 when Null) and, of an expense dated 31 December alone, the text
// (Buchungstext) that tells a year-end booking.
struct Summenbuchung {
    std::optional<std::int32_t> konto;
    std::optional<double> satz;
    std::optional<format::Decimal> betrag;
    std::optional<format::Decimal> mwst;
    QString einAus;
    int ort = 0;
    int datum = 0;
    QString text;
};

// The bookings of the choice, in no particular order: across the years of the period when it
// leaves the open year, otherwise the open year's. Returns how many were read.
int leseBuchungen(const Buchungsquelle& quelle, const Buchungsauswahl& auswahl, int kassenjahr,
                  const std::function<void(const Summenbuchung&)>& zeile);

// The bookings of the year file of `jahr` alone that the choice selects (its period is not looked
// at: each year file holds its own year), in no particular order; the open year through the cash
// book's connection. Returns how many were read, 0 when the year has no file.
int leseJahresdatei(const Buchungsquelle& quelle, int jahr, const Buchungsauswahl& auswahl,
                    const std::function<void(const Summenbuchung&)>& zeile);

// The kind letter (EA_Konto) of every account by its number, read once per run.
using Kontoarten = std::unordered_map<std::int32_t, QString>;
Kontoarten ladeKontoarten(const db::Database& firma);

// The fixed assets whose depreciation the year-end command books: each one's depreciation account
// and name, as its booking of 31 December carries them (account, text).
using Anlagenschluessel = std::pair<std::int32_t, QString>;
using Abschreibungsanlagen = std::set<Anlagenschluessel>;
Abschreibungsanlagen ladeAbschreibungsanlagen(const db::Database& firma);

// Whether the booking is the year-end depreciation of one of the assets: an expense of 31 December
// on an asset's depreciation account with the asset's name as its text.
bool istAbschreibung(const Abschreibungsanlagen& anlagen, const Summenbuchung& buchung);

// ---- VAT return ----

struct UstZeilensumme {
    format::Decimal nettoEinnahmen;
    format::Decimal umsatzsteuer;
    format::Decimal nettoAusgaben;
    format::Decimal vorsteuer;
};
using Umsatzsteuersummen = std::array<UstZeilensumme, 10>;

// Adds one booking to the rows: bookings on private and neutral accounts count nowhere; one on an
// income or expense account counts in its account's block on the row of its Steuersatz (none: row
// 0), lowering it when booked against the account's direction (betragImKonto); all others (asset
// accounts and unknown accounts too) by their direction. The net amount is gross minus VAT, the VAT
// goes to the output or input VAT of the row.
// An expense on row 1 ("nur Steuer") takes VAT only. A booking without direction adds nothing. Throws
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
// own place whatever its account. A booking on an income or expense account counts on its
// account's side, lowering it when booked against the account's direction (as in addiereUst);
// all others by their direction. The place's movement follows the booking's direction alone. A
// booking without direction adds nothing. Throws std::out_of_range for a place outside 0 to 6.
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

// The year-end depreciation booked for one asset in the bookings of a run; 0 for an asset whose
// depreciation was booked at another place than the run's only (vermerkeAbschreibungAndernorts).
struct GebuchteAbschreibung {
    format::Decimal betrag;
    bool imAusgabenkonto = false; // booked on an expense account, so counted in its total
};

struct Kontensummen {
    std::map<std::int32_t, Kontosumme> konten;
    format::Decimal vorsteuerAnlagekauf;
    // With the assets given (profit and income-surplus statements): the year-end depreciation per
    // asset, and the part of it booked on accounts of another kind than "A" (or on none), which no
    // account's total holds.
    std::map<Anlagenschluessel, GebuchteAbschreibung> abschreibungen;
    format::Decimal abschreibungenAusserhalb;
};

// Adds one booking by the rule. A booking whose account is unknown or missing, or without an
// amount, adds nothing. With `anlagen` the rules Gewinn and Ueberschuss count a year-end
// depreciation booking once whatever its account: on an expense account in that account's total,
// on any other account (or on none) in abschreibungenAusserhalb only.
void addiereKonto(Kontensummen& summen, Kontoregel regel, const Kontoarten& arten,
                  const Summenbuchung& buchung, const Abschreibungsanlagen* anlagen = nullptr);

// For a run of the one place `ort`: notes the asset of a year-end depreciation booked at another
// place as booked, with no amount, so that the asset's schedule does not stand in for it. The
// bookings of the run are added first; an asset booked at the run's place keeps its amount.
void vermerkeAbschreibungAndernorts(Kontensummen& summen, const Abschreibungsanlagen& anlagen, int ort,
                                    const Summenbuchung& buchung);

// Writes the sums into Konten_Tabelle in one transaction: the four sums of every account cleared
// (with `vorjahr` the four previous-year sums too) and the accounts with bookings written. A
// failure leaves the sums of the run before. Throws db::DbError.
void schreibeKontensummen(db::Database& firma, const Kontensummen& summen,
                          const Kontensummen* vorjahr = nullptr);

} // namespace zv::kasse
