#include "app/value_text.h"

#include "app/global_state.h"

#include <QDate>
#include <QDateTime>

namespace zv
{
namespace
{

QString zahlText(double zahl)
{
    QString text = QString::number(zahl, 'g', 15);
    if (!G().Dezimalzeichen.isEmpty()) {
        text.replace(QLatin1Char('.'), G().Dezimalzeichen);
    }
    return text;
}

QString datumText(const QDateTime& zeitpunkt)
{
    const QString datum = zeitpunkt.date().toString(QStringLiteral("dd.MM.yyyy"));
    if (zeitpunkt.time() == QTime(0, 0)) {
        return datum;
    }
    return datum + QLatin1Char(' ') + zeitpunkt.time().toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

QString Null_zu_Leer(const QVariant& wert)
{
    if (!wert.isValid() || wert.isNull()) {
        return {};
    }
    switch (wert.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return zahlText(wert.toDouble());
    case QMetaType::QDate:
        return wert.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return datumText(wert.toDateTime());
    default:
        return wert.toString();
    }
}

QString Entferne_Steuerzeichen(const QString& text)
{
    QString ergebnis = text;
    for (QChar& zeichen : ergebnis) {
        if (zeichen.unicode() < 32 && zeichen != QLatin1Char('\n')) {
            zeichen = QLatin1Char(' ');
        }
    }
    return ergebnis;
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
