#include "letters/editor/seiten_auswahl.h"

namespace zv::briefe
{

int eintragZahl(const QString& eintrag)
{
    QString ziffern;
    for (const QChar c : eintrag) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ziffern += c;
        }
    }
    const int zahl = ziffern.left(2).toInt();
    return zahl > 0 ? zahl : 1;
}

Seitenwahl seitenwahl(const QString& von, const QString& bis, const QString& kopien)
{
    return {eintragZahl(von), eintragZahl(bis), eintragZahl(kopien)};
}

} // namespace zv::briefe
