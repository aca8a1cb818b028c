#include "documents/store/feldliste.h"

#include "platform/db/core/sql_name.h"

namespace zv::belege
{

QString feldliste(const QStringList& felder)
{
    QStringList namen;
    for (const QString& feld : felder)
        namen << db::quotedName(feld);
    return namen.join(QStringLiteral(", "));
}

QString platzhalter(qsizetype anzahl)
{
    return QStringList(anzahl, QStringLiteral("?")).join(QStringLiteral(", "));
}

} // namespace zv::belege
