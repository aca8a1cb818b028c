#include "letters/editor/zeichenattribute.h"

namespace zv::briefe
{

int umgeschaltet(int attribute, int bit)
{
    if (attribute & bit) {
        return attribute & ~bit;
    }
    if (bit == kHochgestellt) {
        attribute &= ~kTiefgestellt;
    } else if (bit == kTiefgestellt) {
        attribute &= ~kHochgestellt;
    }
    return attribute | bit;
}

QString datumText(const QDate& tag)
{
    return tag.toString(QStringLiteral("dd.MM.yyyy"));
}

QString uhrzeitText(const QTime& zeit)
{
    return zeit.toString(QStringLiteral("hh:mm"));
}

} // namespace zv::briefe
