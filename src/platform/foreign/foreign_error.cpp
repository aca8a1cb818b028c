#include "platform/foreign/foreign_error.h"

namespace zv::foreign
{

db::DbError unrecognizedDatabase(const QString& path)
{
    return db::jetError(db::err::UnrecognizedFormat, path);
}

db::DbError notExpectedFormat()
{
    return db::jetError(db::err::ExternalFormat);
}

db::DbError damagedFile(const QString& path)
{
    return db::jetError(db::err::DamagedFile, path);
}

} // namespace zv::foreign
