#include "platform/foreign/foreign_table.h"

#include "platform/db/core/db_error.h"

namespace zv::foreign
{

bool ForeignTable::next()
{
    // Past the last row a table stays there (libmdb would start again from the first row).
    if (atEnd_)
        return false;
    hasRow_ = readNext();
    atEnd_ = !hasRow_;
    return hasRow_;
}

void ForeignTable::rewind()
{
    restart();
    hasRow_ = false;
    atEnd_ = false;
}

QVariant ForeignTable::value(int position) const
{
    if (position < 0 || position >= static_cast<int>(fields().size()))
        throw db::jetError(db::err::ItemNotFound);
    if (!hasRow_)
        throw db::jetError(db::err::NoCurrentRecord);
    return readValue(position);
}

QVariant ForeignTable::value(const QString& fieldName) const
{
    return value(fieldIndex(fieldName));
}

int ForeignTable::fieldIndex(const QString& fieldName) const
{
    const auto& all = fields();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    throw db::jetError(db::err::ItemNotFound, fieldName);
}

QStringList ForeignTable::fieldNames() const
{
    QStringList names;
    for (const ForeignField& field : fields())
        names << field.name;
    return names;
}

QStringList ForeignSource::userTableNames() const
{
    QStringList names;
    for (const ForeignTableInfo& table : tables()) {
        if (!table.system && !table.hidden)
            names << table.name;
    }
    return names;
}

} // namespace zv::foreign
