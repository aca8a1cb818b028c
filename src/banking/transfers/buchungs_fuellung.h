#pragma once

#include "app/state/global_state.h"
#include "banking/transfers/gutschrift_felder.h"
#include "platform/format/decimal.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace zv::db
{
class Database;
}

// The filling of the master transfer form for one booking of the cash book: the booking gives the
// date, the payee, the amount and the two purpose lines, the firm its currency, and a booking at one
// of the firm's banks that bank as the account holder's; the rest stays as the master form has it.
namespace zv::gutschrift
{

// The fields of a booking (EinAus_Tabelle) that the form takes.
struct Ueberweisungsbuchung {
    QString belegdatum;
    QString empfVendr;
    format::Decimal betrag;
    QString verwzweck1;
    QString verwzweck2;
    int kasseBank = 5; // 0..4 the firm's banks, 5 "Kasse", 6 "Sonstiges"
};

// The booking with `identNr` of the year file; nothing when it has none.
std::optional<Ueberweisungsbuchung> liesUeberweisungsbuchung(const db::Database& jahr, std::int32_t identNr);

// The 13 fields of the form: 2 the booking's date, 3 its payee, 7 `waehrung`, 8 its amount
// ("#,##0.00"), 9 and 10 its purpose lines, each as the booking holds it (an empty field empty).
// When the booking's place is a bank of `banken` with a name, 0, 1 and 12 are that bank's name, BIC
// and IBAN (the account the money leaves); otherwise, and for every other field (the payee's IBAN
// and BIC, the account holder's name), the master form's text. A booking names no customer: the
// master's placeholders ("< Name/Firma >", ...) leave nothing.
Formularfelder fuelleMasterFuerBuchung(const Formularfelder& master, const Ueberweisungsbuchung& buchung,
                                       const std::array<Bankverbindung, 5>& banken, const QString& waehrung);

} // namespace zv::gutschrift
