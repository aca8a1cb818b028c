#include "platform/ui/editing/shown_number_box.h"

#include "platform/format/shown_numbers.h"

#include <QLineEdit>
#include <QVariant>

namespace zv::ui
{

namespace
{
constexpr auto shownNumberProperty = "zvShownNumber";
} // namespace

void markAsShownNumberBox(QLineEdit* box)
{
    box->setProperty(shownNumberProperty, true);
}

bool isShownNumberBox(const QLineEdit* box)
{
    return box && box->property(shownNumberProperty).toBool();
}

QString storedFormIn(const QLineEdit* box, const QString& shown)
{
    return isShownNumberBox(box) ? format::storedNumberText(shown) : shown;
}

QString shownFormIn(const QLineEdit* box, const QString& stored)
{
    return isShownNumberBox(box) ? format::shownNumberText(stored) : stored;
}

QString storedText(const QLineEdit* box)
{
    return storedFormIn(box, box->text());
}

void setStoredText(QLineEdit* box, const QString& stored)
{
    box->setText(shownFormIn(box, stored));
}

} // namespace zv::ui
