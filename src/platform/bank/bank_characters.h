#pragma once

#include <QChar>
#include <QStringView>
#include <algorithm>

// The plain ASCII character classes of bank codes, account numbers, BICs and IBANs (QChar::isDigit
// would also take other scripts' digits).
namespace zv::bank
{

inline bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

inline bool isCapital(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

inline bool isCapitalOrDigit(QChar c)
{
    return isCapital(c) || isAsciiDigit(c);
}

// Not empty, and digits only.
inline bool isDigitText(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isAsciiDigit);
}

} // namespace zv::bank
