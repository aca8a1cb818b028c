#include "platform/ui/editing/shown_number_label.h"

#include "platform/format/shown_numbers.h"

#include <QLabel>
#include <QVariant>

namespace zv::ui
{

namespace
{
constexpr auto storedTextProperty = "zvStoredNumberText";
} // namespace

void setStoredLabelText(QLabel* label, const QString& stored)
{
    label->setProperty(storedTextProperty, stored);
    label->setText(format::shownNumberText(stored));
}

QString storedLabelText(const QLabel* label)
{
    const QVariant stored = label->property(storedTextProperty);
    return stored.isValid() ? stored.toString() : label->text();
}

} // namespace zv::ui
