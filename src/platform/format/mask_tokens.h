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

// True when the mask is a date/time mask: one of the date and time codes d, m, y, h, n, s (in either
// case) comes before any digit placeholder "0" or "#" (literals do not count). So "dd.mm.yyyy" and
// "\#m\/d\/yyyy#" are date masks, "0 Stück" is a number mask.
bool isDateMask(const QList<MaskToken>& tokens);

} // namespace zv::format::detail
