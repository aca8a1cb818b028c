#include "platform/db/core/sql_name.h"

namespace zv::db
{

QString quotedName(const QString& name)
{
    QString quoted;
    quoted.reserve(name.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : name) {
        quoted += c;
        if (c == QLatin1Char('"'))
            quoted += c; // doubled inside the quotes
    }
    quoted += QLatin1Char('"');
    return quoted;
}

} // namespace zv::db
