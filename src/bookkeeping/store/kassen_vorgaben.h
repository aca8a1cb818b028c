#pragma once

// The firm's presets of the cash book: which entries a new booking carries over from the last
// one (Konto_DuplAusw_Tabelle) and the voucher number to start from (Belegnummer_Tabelle).

#include <QString>
#include <array>

namespace zv::db
{
class Database;
}

namespace zv::kasse
{

// The ten carry-over flags in the stored order; rows missing from the ten, or without a value,
// count as not carried over.
std::array<bool, 10> ladeDuplizieren(db::Database& firmenDB);
// Replaces the rows by exactly ten, one per flag, in one transaction (a failure leaves the old rows).
void speichereDuplizieren(db::Database& firmenDB, const std::array<bool, 10>& flags);

// The start voucher number as the dialog shows it ("" without a row or value).
QString ladeAnfangsbelegnummer(db::Database& firmenDB);
// Replaces the rows by one holding the entry (digits; blanks only: a row without value), in one
// transaction.
void speichereAnfangsbelegnummer(db::Database& firmenDB, const QString& eingabe);

} // namespace zv::kasse
