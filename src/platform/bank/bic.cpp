#include "platform/bank/bic.h"

#include "platform/bank/bank_characters.h"

namespace zv::bank
{

bool isBicFormat(QStringView bic)
{
    if (bic.size() != 8 && bic.size() != 11) {
        return false;
    }
    for (qsizetype i = 0; i < bic.size(); ++i) {
        const bool ok = i < 6 ? isCapital(bic[i]) : isCapitalOrDigit(bic[i]);
        if (!ok) {
            return false;
        }
    }
    return true;
}

QString bicWithBranch(QStringView bic)
{
    return bic.size() == 8 ? bic.toString().append(u"XXX") : bic.toString();
}

} // namespace zv::bank
