#include "app/state/value_text.h"

#include "platform/format/value_text.h"

namespace zv
{

QString Null_zu_Leer(const QVariant& wert)
{
    return format::ToText(wert);
}

QString Entferne_Steuerzeichen(const QString& text)
{
    return format::BlankControlCharacters(text);
}

QString DLL_String(const QString& text)
{
    QString ergebnis = text.left(text.indexOf(QChar(0)));
    qsizetype ende = ergebnis.size();
    while (ende > 0 && ergebnis.at(ende - 1) == QLatin1Char(' ')) {
        --ende;
    }
    ergebnis.truncate(ende);
    return ergebnis;
}

} // namespace zv
