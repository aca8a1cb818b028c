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
    QString einAus;    // "A" an expense, "E" an income
};

// The booking with `identNr` of the year file; nothing when it has none.
std::optional<Ueberweisungsbuchung> liesUeberweisungsbuchung(const db::Database& jahr, std::int32_t identNr);

// Why a booking gives no transfer form, or nothing when it gives one: the firm pays by transfer what
// leaves it, so a booking that is no expense (an income, a cash sale) is refused with "Überweisung
// nicht möglich, die Buchung ist keine Ausgabe"; a bank pays only an amount above 0, so an expense
// of 0 or of a negative amount (a refund, a supplier's credit) is refused too.
std::optional<QString> keineUeberweisungWeil(const Ueberweisungsbuchung& buchung);

// The account of a payee of the payee list (Stamm1_Tabelle, "Empfänger-Adressen").
struct Empfaengerkonto {
    QString iban;
    QString bic;
    QString bank;
};

// The account of the payee list's entry named `empfaenger` (blanks around either name do not
// count); nothing when no entry or more than one carries that name, or the name is empty: two
// entries of one name do not tell which account is meant.
std::optional<Empfaengerkonto> liesEmpfaengerkonto(const db::Database& firma, const QString& empfaenger);

// The 13 fields of the form: 2 the booking's date, 3 its payee, 4 to 6 the payee's IBAN, BIC and
// bank from `konto` (empty without one: the master form's are another payee's), 7 `waehrung`, 8 its
// amount ("#,##0.00"), 9 and 10 its purpose lines, each as the booking holds it (an empty field
// empty). When the booking's place is a bank of `banken` with a name, 0, 1 and 12 are that bank's
// name, BIC and IBAN (the account the money leaves); otherwise, and for the account holder's name,
// the master form's text. A booking names no customer: the master's placeholders ("< Name/Firma >",
// ...) leave nothing.
Formularfelder fuelleMasterFuerBuchung(const Formularfelder& master, const Ueberweisungsbuchung& buchung,
                                       const std::optional<Empfaengerkonto>& konto,
                                       const std::array<Bankverbindung, 5>& banken, const QString& waehrung);

} // namespace zv::gutschrift
