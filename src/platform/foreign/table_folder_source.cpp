#include "platform/foreign/table_folder_source.h"

#include "platform/db/core/db_error.h"

#include <QDir>
#include <QFileInfo>

namespace zv::foreign
{

TableFolderSource::TableFolderSource(const QString& folder, const QString& extension, TableOpener opener)
    : folder_(folder), extension_(extension), opener_(std::move(opener))
{
    if (!QFileInfo(folder_).isDir())
        throw db::jetError(db::err::FileNotFound, folder_);
}

std::vector<ForeignTableInfo> TableFolderSource::tables() const
{
    std::vector<ForeignTableInfo> tables;
    const QDir folder(folder_);
    for (const QString& entry : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        const QFileInfo file(entry);
        if (file.suffix().compare(extension_, Qt::CaseInsensitive) == 0)
            tables.push_back({file.completeBaseName(), false, false});
    }
    return tables;
}

QString TableFolderSource::tablePath(const QString& name) const
{
    const QDir folder(folder_);
    for (const QString& entry : folder.entryList(QDir::Files)) {
        const QFileInfo file(entry);
        if (file.suffix().compare(extension_, Qt::CaseInsensitive) == 0 &&
            file.completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

std::unique_ptr<ForeignTable> TableFolderSource::openTable(const QString& name) const
{
    const QString path = tablePath(name);
    if (path.isEmpty())
        throw db::jetError(db::err::TableNotFound, name);
    return opener_(path);
}

} // namespace zv::foreign
