#pragma once

#include "platform/format/decimal.h"
#include "platform/report/compiled_layout.h"
#include "platform/report/value_set.h"

#include <QHash>
#include <QString>
#include <vector>

namespace zv::report
{

// The parts of the grouped sums of a list: for each sum with a `groupBy`, its amount for each value
// of the grouping that a printed row gave. Numbers are one value however they are written ("19" and
// "19,00"); the values of a grouping come in ascending order, numbers before texts.
class SumGroups
{
  public:
    // The name under which a grouped line sees the value of its group.
    static const QString& groupName();

    void reset(std::size_t sumCount);
    // Adds `amount` to the part of sum `index` for the value its grouping gives for `row`.
    void add(const CompiledLayout::Sum& sum, std::size_t index, const ValueLookup& row,
             const format::Decimal& amount);
    // The values of grouping `by` used so far by any sum grouped by it, in order.
    std::vector<QString> values(const std::vector<CompiledLayout::Sum>& sums, const QString& by) const;
    // The part of sum `index` for `value` (0 when the value gave it nothing).
    format::Decimal part(std::size_t index, const QString& value) const;

  private:
    std::vector<QHash<QString, format::Decimal>> parts_;
};

// The values of a print as one group of a grouped line sees them: "@Gruppe" and each sum grouped by
// the line's grouping as its part, every other name as the print defines it.
class GroupValues : public ValueLookup
{
  public:
    GroupValues(const ValueLookup& print, const SumGroups& groups,
                const std::vector<CompiledLayout::Sum>& sums, const QString& by, const QString& value);
    const Value* find(const QString& name) const override;

  private:
    const ValueLookup& print_;
    QHash<QString, Value> own_;
};

} // namespace zv::report
