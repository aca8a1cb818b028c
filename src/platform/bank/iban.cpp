#include "platform/bank/iban.h"

#include "platform/bank/mod97.h"

#include <QHash>

namespace zv::bank
{
namespace
{

const QHash<QString, int>& ibanLengths()
{
    static const QHash<QString, int> lengths{
        {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16}, {"BG", 22},
        {"BH", 22}, {"BR", 29}, {"BY", 28}, {"CH", 21}, {"CR", 22}, {"CY", 28}, {"CZ", 24}, {"DE", 22},
        {"DK", 18}, {"DO", 28}, {"EE", 20}, {"EG", 29}, {"ES", 24}, {"FI", 18}, {"FO", 18}, {"FR", 27},
        {"GB", 22}, {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27}, {"GT", 28}, {"HR", 21}, {"HU", 28},
        {"IE", 22}, {"IL", 23}, {"IQ", 23}, {"IS", 26}, {"IT", 27}, {"JO", 30}, {"KW", 30}, {"KZ", 20},
        {"LB", 28}, {"LC", 32}, {"LI", 21}, {"LT", 20}, {"LU", 20}, {"LV", 21}, {"MC", 27}, {"MD", 24},
        {"ME", 22}, {"MK", 19}, {"MR", 27}, {"MT", 31}, {"MU", 30}, {"NL", 18}, {"NO", 15}, {"PK", 24},
        {"PL", 28}, {"PS", 29}, {"PT", 25}, {"QA", 29}, {"RO", 24}, {"RS", 22}, {"SA", 24}, {"SC", 31},
        {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"ST", 25}, {"SV", 28}, {"TL", 23}, {"TN", 24},
        {"TR", 26}, {"UA", 29}, {"VA", 22}, {"VG", 24}, {"XK", 20},
    };
    return lengths;
}

} // namespace

std::optional<int> ibanLength(QStringView countryCode)
{
    const auto found = ibanLengths().constFind(countryCode.toString());
    if (found == ibanLengths().constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool isValidIban(QStringView iban)
{
    if (iban.size() < 5) {
        return false;
    }
    const auto length = ibanLength(iban.first(2));
    if (!length || iban.size() != *length || !isCheckDigitPair(iban.sliced(2, 2))) {
        return false;
    }
    // The country code and check digits go behind the BBAN; mod97 refuses anything but capitals and digits.
    const auto remainder = mod97(iban.sliced(4).toString().append(iban.first(4)));
    return remainder == 1;
}

QString germanIban(QStringView bankCode, QStringView accountNumber)
{
    const QString bban =
        bankCode.toString().append(QString(10 - accountNumber.size(), u'0')).append(accountNumber);
    const int checkDigits = mod97CheckDigits(bban, u"DE").value_or(0);
    return QStringLiteral("DE").append(QString::number(checkDigits).rightJustified(2, u'0')).append(bban);
}

} // namespace zv::bank
