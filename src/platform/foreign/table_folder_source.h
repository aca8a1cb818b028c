#pragma once

#include "platform/foreign/foreign_table.h"

#include <functional>

namespace zv::foreign
{

// A folder as a database: every file with the table extension (".dbf", ".db") is one table, named
// by the file name without the extension.
class TableFolderSource : public ForeignSource
{
  public:
    using TableOpener = std::function<std::unique_ptr<ForeignTable>(const QString& path)>;

    // 3024 when the folder does not exist.
    TableFolderSource(const QString& folder, const QString& extension, TableOpener opener);

    std::vector<ForeignTableInfo> tables() const override;
    std::unique_ptr<ForeignTable> openTable(const QString& name) const override;

  private:
    QString tablePath(const QString& name) const;

    QString folder_;
    QString extension_;
    TableOpener opener_;
};

} // namespace zv::foreign
