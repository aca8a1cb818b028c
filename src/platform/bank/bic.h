#pragma once

#include <QString>
#include <QStringView>

// Business identifier codes (ISO 9362): 4 letters of the bank, 2 letters of the country, 2 letters
// or digits of the location, and optionally 3 letters or digits of the branch. Only capital letters
// count, as in payment files.
namespace zv::bank
{

bool isBicFormat(QStringView bic);

// The 11-character form: an 8-character BIC names the head office, branch "XXX".
QString bicWithBranch(QStringView bic);

} // namespace zv::bank
