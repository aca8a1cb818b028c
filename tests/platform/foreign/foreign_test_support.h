#pragma once

#include "platform/foreign/foreign_table.h"

#include <QFile>
#include <QString>
#include <QVariantList>
#include <vector>

namespace zv::foreign::test
{

// The checked-in foreign test files (tests/data/foreign; tools/make_fixtures.sh made them).
inline QString foreignData(const QString& relative)
{
    return QStringLiteral(ZV_FOREIGN_DATA "/") + relative;
}

inline QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Every row of the table, read from its start, values by position.
inline std::vector<QVariantList> allRows(ForeignTable& table)
{
    std::vector<QVariantList> rows;
    table.rewind();
    while (table.next()) {
        QVariantList row;
        for (int i = 0; i < static_cast<int>(table.fields().size()); ++i)
            row << table.value(i);
        rows.push_back(row);
    }
    return rows;
}

} // namespace zv::foreign::test
