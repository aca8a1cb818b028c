#include "platform/bank/electronic_form.h"

#include "platform/bank/bank_characters.h"

#include <algorithm>

namespace zv::bank
{

QString electronicForm(QStringView written)
{
    // IBANs and BICs mostly come in their electronic form already.
    if (std::all_of(written.begin(), written.end(), isCapitalOrDigit))
        return written.toString();
    QString form;
    form.reserve(written.size());
    for (const QChar c : written) {
        if (!c.isSpace()) {
            form.append(c.toUpper());
        }
    }
    return form;
}

} // namespace zv::bank
