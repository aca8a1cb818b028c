#pragma once

// The amounts of the printed pages, for the print tests.
#include <QRegularExpression>
#include <QString>

namespace zv::druck::pruefung
{

// The money amount after `label` on a page, or an empty text.
inline QString betragNach(const QString& seite, const QString& label)
{
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral("\\s+(-?[\\d.]+,\\d\\d)"));
    const auto m = re.match(seite);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace zv::druck::pruefung
