#pragma once

// A transfer between two cash or bank places: an expense at the one and an income at the other, on
// a neutral account, written together or not at all.

#include "bookkeeping/store/buchungs_regeln.h"
#include "platform/db/database/database.h"
#include "platform/record/record_hooks.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace zv::kasse
{

// The entries of a transfer, read once from the transfer window's boxes.
struct Umbuchungsformular {
    Datumseingabe belegdatum;
    QString belegnummer;
    std::optional<std::int32_t> kontonummer; // the neutral account chosen
    QString buchungstext;
    Betragsangabe betrag;
    std::optional<int> von; // place 0 to 6
    std::optional<int> nach;
};

// The boxes of a transfer, by the numbers of the transfer window's boxes.
namespace umbuchungsfeld
{
enum : int { Datum = 0, Nummer = 1, Konto = 2, Text = 3, Betrag = 4, Von = 5, Nach = 6 };
} // namespace umbuchungsfeld

struct Umbuchungsergebnis {
    std::optional<record::Refusal> ablehnung; // what stopped the transfer, and its box; none: written
    QString belegdatum; // what the date field holds afterwards (as typed, or completed once checked)
    std::int32_t ausgabeNr = 0;
    std::int32_t einnahmeNr = 0;
};

// Checks the transfer in this order (date and amount, account, both places, two different places,
// a valid date of the year `kassenjahr`), each refusal naming its box, and writes its two bookings into
// `jahr` in one transaction: the expense at `von`, then the income at `nach`, numbered one after the other.
// Throws db::DbError, or ConversionError for an amount that is no number; nothing is written then.
Umbuchungsergebnis Umbuchung(db::Database& jahr, const Umbuchungsformular& formular, int kassenjahr,
                             const QDate& heute);

} // namespace zv::kasse
