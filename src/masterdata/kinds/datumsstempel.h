#pragma once

#include <QString>
#include <QVariant>

namespace zv
{

// The stamp of when a record was entered or last changed, as a record window shows it beside the
// boxes: `vorspann` and the moment, "erfasst am 05.03.2016/14:07"; empty for a moment not set.
QString datumsLabel(const QString& vorspann, const QVariant& zeitpunkt);

} // namespace zv
