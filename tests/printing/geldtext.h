#pragma once

// Money texts of the printed pages, for the print tests.
#include <QRegularExpression>
#include <QString>

namespace zv::druck::pruefung
{

// "12.345,67" for 1234567 cents.
inline QString geld(qint64 cent)
{
    QString ganz = QString::number(cent / 100);
    for (qsizetype i = ganz.size() - 3; i > 0; i -= 3)
        ganz.insert(i, QChar('.'));
    return ganz + QChar(',') + QStringLiteral("%1").arg(cent % 100, 2, 10, QChar('0'));
}

// The money amount after `label` on a page, or an empty text.
inline QString betragNach(const QString& seite, const QString& label)
{
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral("\\s+(-?[\\d.]+,\\d\\d)"));
    const auto m = re.match(seite);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace zv::druck::pruefung
