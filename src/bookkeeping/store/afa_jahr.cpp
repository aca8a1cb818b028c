/*
 * Reads a stored depreciation schedule and derives one calendar year from it. The column list and
 * the row reader share one order, and the year's values come from replaying the earlier rows
 * against the acquisition value.
 */
#include "bookkeeping/store/afa_jahr.h"

#include "platform/db/database/money_total.h"
#include "platform/format/date_text.h"

#include <QStringList>

namespace zv::anlagen
{

namespace
{

// The stored value may be a date, a date with time or a text; only the text needs parsing.
std::optional<QDate> kaufdatum(const QVariant& gespeichert)
{
    if (!gespeichert.isValid() || gespeichert.isNull())
        return std::nullopt;
    if (gespeichert.typeId() == QMetaType::QDate)
        return gespeichert.toDate();
    if (gespeichert.typeId() == QMetaType::QDateTime)
        return gespeichert.toDateTime().date();
    return format::parseDate(gespeichert.toString());
}

} // namespace

QString GespeicherterPlan::spalten()
{
    QStringList namen{QStringLiteral("Anschaffungsdatum"), QStringLiteral("Anschaffungswert")};
    // Column names count from 1, the array from 0: Betrag_1Jahr lands in betraege[0].
    for (int k = 1; k <= kPlanJahre; ++k)
        namen << QStringLiteral("Betrag_%1Jahr").arg(k);
    return namen.join(QStringLiteral(", "));
}

GespeicherterPlan GespeicherterPlan::ausZeile(const db::Row& zeile, int erste)
{
    // Must follow the order of spalten(); `erste` skips columns the query selects ahead of them.
    GespeicherterPlan plan{.anschaffungsdatum = zeile.value(erste),
                           .anschaffungswert = zeile.value(erste + 1)};
    for (int k = 0; k < kPlanJahre; ++k)
        plan.betraege[std::size_t(k)] = zeile.value(erste + 2 + k);
    return plan;
}

std::optional<AfaImJahr> afaImJahr(const GespeicherterPlan& plan, int jahr)
{
    const std::optional<QDate> gekauft = kaufdatum(plan.anschaffungsdatum);
    if (!gekauft || gekauft->year() > jahr)
        return std::nullopt;
    format::Decimal wert = db::centAmount(plan.anschaffungswert);
    const int zeileDesJahres = jahr - gekauft->year();
    // Bought in 2020 and asked for 2022, rows 0 and 1 are deducted and row 2 is the year's amount.
    // The first bound keeps later years inside the array.
    for (int k = 0; k < kPlanJahre && k < zeileDesJahres; ++k)
        wert -= db::centAmount(plan.betraege[std::size_t(k)]);
    AfaImJahr ergebnis{.wertAmJahresanfang = wert, .betrag = {}, .wertAmJahresende = wert};
    // Past the last row the amount stays 0 and both book values are equal.
    if (zeileDesJahres < kPlanJahre) {
        ergebnis.betrag = db::centAmount(plan.betraege[std::size_t(zeileDesJahres)]);
        ergebnis.wertAmJahresende = wert - ergebnis.betrag;
    }
    return ergebnis;
}

} // namespace zv::anlagen
