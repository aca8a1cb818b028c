#pragma once

// The depreciation schedule of a fixed asset, computed without a window from the entries of the
// asset editor: up to eleven yearly amounts, row 1 being the calendar year of purchase.

#include "platform/format/decimal.h"
#include "platform/record/record_hooks.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace zv::anlagen
{

inline constexpr int kPlanJahre = 11;

// The entries the schedule is computed from, as the editor's boxes hold them.
struct AfaEingaben {
    QString anschaffungsdatum; // "dd.mm.yyyy"; only its month counts
    QString anschaffungswert;  // net, "#,##0.00"
    QString nutzungsdauer;     // whole years
    bool geringwertig = false;
    bool degressiv = false; // otherwise the linear method
    QString prozent;        // the declining percentage
    bool vereinfachung = false;
    std::array<QString, kPlanJahre> sonderProzent{}; // "Sond %" of each row; empty or 0,00: none
};

struct AfaPlan {
    enum class Art {
        Unveraendert, // date, value or life missing, or a low-value asset: the rows stay as they are
        Geleert,      // the rows are emptied and nothing computed (see hinweis)
        Berechnet,    // the rows are replaced by betraege
    };
    Art art = Art::Unveraendert;
    std::array<std::optional<format::Decimal>, kPlanJahre> betraege{};
    // What the user is to enter first ("Zuerst Prozentwert eingeben" on box 8, "Zuerst
    // Nutzungsdauer eingeben" on box 4); nothing for a percentage of 0.
    std::optional<record::Refusal> hinweis;
};

// Box numbers of the editor that the hints name.
inline constexpr int kBoxNutzungsdauer = 4;
inline constexpr int kBoxProzent = 8;

// Computes the schedule. Every amount is a whole number except the last row, which carries the
// cents of the value; halves round to the even neighbour. No row writes off more than the remaining
// value less the memo value 1, so a schedule sums to at most the value less 1. A useful life of 0
// computes nothing and asks for it. Raises ConversionError 13 for a value, percentage or date that is
// no number or date.
AfaPlan CalcBeträge(const AfaEingaben& eingaben);

// The amounts of a schedule as the editor shows and stores them ("1.500,00"; empty for no amount).
std::array<QString, kPlanJahre> betragsTexte(const AfaPlan& plan);

} // namespace zv::anlagen
