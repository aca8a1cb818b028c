#pragma once

#include <QString>
#include <QStringView>

namespace zv::bank
{

// The electronic form of an IBAN, BIC or creditor id written in its paper form, in groups with
// blanks ("DE89 3704 0044 0532 0130 00"): the characters without any blank, letters in capitals.
// The checks of iban.h, bic.h and creditor_id.h take the electronic form only.
QString electronicForm(QStringView written);

} // namespace zv::bank
