#include "platform/db/sql_name.h"

#include "platform/db/schema_names.h"

namespace zv::db
{

QString sqlName(const QString& name)
{
    return detail::quoted(name);
}

} // namespace zv::db
