#pragma once

#include <QString>

class QLabel;

// Labels that show a number (a sum, a balance) in the form of the regional settings ("1,190.00"
// under "." settings) while the program keeps it in the stored German form ("1.190,00"). The label
// keeps the stored text beside the one it shows, so what the program takes from such a label to
// keep or to pass on is the stored text, never the shown one read back.
namespace zv::ui
{

// Shows a number text of the stored form in the label and keeps the stored text with it.
void setStoredLabelText(QLabel* label, const QString& stored);

// The stored text last given by setStoredLabelText; the label's own text for a label never given
// one.
QString storedLabelText(const QLabel* label);

} // namespace zv::ui
