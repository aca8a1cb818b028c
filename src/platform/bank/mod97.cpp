#include "platform/bank/mod97.h"

#include "platform/bank/bank_characters.h"

#include <QString>

namespace zv::bank
{

std::optional<int> mod97(QStringView digitsAndCapitals)
{
    if (digitsAndCapitals.isEmpty()) {
        return std::nullopt;
    }
    int remainder = 0;
    for (QChar c : digitsAndCapitals) {
        if (c >= u'0' && c <= u'9') {
            remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
        } else if (c >= u'A' && c <= u'Z') {
            remainder = (remainder * 100 + (c.unicode() - u'A' + 10)) % 97;
        } else {
            return std::nullopt;
        }
    }
    return remainder;
}

bool isCheckDigitPair(QStringView twoCharacters)
{
    if (twoCharacters.size() != 2 || !isDigitText(twoCharacters)) {
        return false;
    }
    const int value = twoCharacters.toInt();
    return value >= 2 && value <= 98;
}

std::optional<int> mod97CheckDigits(QStringView body, QStringView countryCode)
{
    const auto remainder = mod97(body.toString().append(countryCode).append(u"00"));
    if (!remainder) {
        return std::nullopt;
    }
    return 98 - *remainder;
}

} // namespace zv::bank
