#pragma once

// The year-end bookings of the cash book without a window: the depreciation of the fixed assets,
// the private shares and the non-deductible costs of the accounts, each booked on 31 December of
// the business year. A run computes all its bookings first and writes them in one transaction, so
// a failure leaves none; a second run of the same command in the same year is booked only after the
// user confirmed it.

#include "bookkeeping/store/buchung.h"
#include "platform/db/database/database.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace zv::kasse
{

enum class Abschlussart { Abschreibungen, Privatanteile, NichtAbziehbar };

// What a run books: its bookings in order, or the message that stops it (nothing booked).
using Abschlussplan = std::variant<QString, std::vector<Buchung>>;

// The depreciation of the year: for each asset with an account, by name, the stored amount of the
// calendar year `kassenjahr` when it is above 0, as an expense on place `ort`.
Abschlussplan abschreibungsBuchungen(const db::Database& firma, int kassenjahr, int ort, const QDate& heute);

// The private shares or non-deductible costs: the year's net and tax totals of each account with a
// percentage (bookings against the account's direction count negative, see konto_richtung.h), the
// share of each to the cent booked on the target account of the firm data: the net share on place
// `ort`, the tax share on place 6 at VAT row 1. Bookings without an account are left out.
Abschlussplan anteilsBuchungen(Abschlussart art, const db::Database& jahr, const db::Database& firma,
                               int kassenjahr, int ort, const QDate& heute);

// Whether the year holds a booking of 31 December with the account and the text of one of these.
bool schonGebucht(const db::Database& jahr, const std::vector<Buchung>& buchungen);

// Writes the bookings in one transaction, numbered upwards from the highest Ident_Nr; returns their
// numbers. Throws db::DbError; then none is written.
std::vector<std::int32_t> schreibeAbschluss(db::Database& jahr, const std::vector<Buchung>& buchungen);

// The share texts: name, blank, percentage, "% " and "Privatanteil" or "n. abz.", at most 30 characters.
QString anteilsText(Abschlussart art, const QString& kontoname, double prozent);

// The questions and the choice of place that a run asks through the window.
struct Abschlussdialog {
    std::function<bool(const QString& frage, bool neinVorgabe)> frage; // Yes/No
    std::function<std::optional<int>()> ortWaehlen;                    // the place 0..6; nothing: cancelled
    std::function<void(const QString& text)> melde;                    // information
};

struct Abschlussergebnis {
    bool gebucht = false; // the bookings were written (also none, when nothing qualified)
    std::vector<std::int32_t> identNummern;
};

// A whole run: the precondition, the question, the place, the bookings, the question before a
// second run and the write. Database errors are thrown (nothing written then).
Abschlussergebnis Abschlussbuchungen(Abschlussart art, db::Database& jahr, db::Database& firma,
                                     int kassenjahr, const QDate& heute, const Abschlussdialog& dialog);

} // namespace zv::kasse
