#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace zv::format::detail
{

// One piece of a format mask: a character that the mask language may give a meaning ('0', '#',
// 'd', '/' ...), or a literal that the mask protected ("\x" or text in double quotes).
struct MaskToken {
    bool literal = false;
    QChar code;   // when not literal
    QString text; // when literal
};

QList<MaskToken> tokenizeMask(QStringView mask);

// True when the mask is a date/time mask: it holds one of the date and time codes d, m, y, h, n, s
// (in either case) outside literals.
bool isDateMask(const QList<MaskToken>& tokens);

} // namespace zv::format::detail
