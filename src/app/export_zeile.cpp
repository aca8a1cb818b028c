#include "app/export_zeile.h"

namespace zv
{

QString exportWert(const QString& wert, QChar trenner)
{
    const bool quoten = wert.contains(trenner) || wert.contains(QLatin1Char('"')) ||
                        wert.contains(QLatin1Char('\n')) || wert.contains(QLatin1Char('\r'));
    if (!quoten) {
        return wert;
    }
    QString doppelt = wert;
    doppelt.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doppelt + QLatin1Char('"');
}

QString exportZeile(const QStringList& werte, QChar trenner)
{
    QString zeile;
    for (const QString& wert : werte) {
        zeile += exportWert(wert, trenner) + trenner;
    }
    return zeile;
}

} // namespace zv
