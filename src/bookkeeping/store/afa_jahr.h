#pragma once

// The one reader of a stored depreciation schedule: what a fixed asset writes off in a calendar
// year and its book values at the start and the end of that year. Row 1 of the schedule is the year
// of purchase, each further row the next calendar year; an empty row writes off nothing.

#include "bookkeeping/store/afa_plan.h"
#include "platform/db/database/database.h"
#include "platform/format/decimal.h"

#include <QVariant>
#include <array>
#include <optional>

namespace zv::anlagen
{

// The stored values the reader needs, as Anlagen_Tabelle holds them.
struct GespeicherterPlan {
    QVariant anschaffungsdatum;
    QVariant anschaffungswert; // text "#,##0.00"
    std::array<QVariant, kPlanJahre> betraege{};

    // The columns of a query that reads them, in this order, and the values of such a row from
    // its column `erste` on.
    static QString spalten();
    static GespeicherterPlan ausZeile(const db::Row& zeile, int erste = 0);
};

struct AfaImJahr {
    format::Decimal wertAmJahresanfang; // the acquisition value in the year of purchase
    format::Decimal betrag;
    format::Decimal wertAmJahresende;
};

// The year `jahr` of an asset; nothing when it was bought after that year or has no purchase date.
// The value and the amounts count to the cent; a text that is no amount raises ConversionError 13.
std::optional<AfaImJahr> afaImJahr(const GespeicherterPlan& plan, int jahr);

} // namespace zv::anlagen
