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

UnreadableFile::UnreadableFile(const QString& path)
    : db::DbError(db::err::ExternalFormat,
                  QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(path))
{
}

UnreadableFile unreadableFile(const QString& path)
{
    return UnreadableFile(path);
}

} // namespace zv::foreign
