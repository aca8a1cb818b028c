#pragma once

#include "platform/foreign/dbf_header.h"
#include "platform/foreign/mapped_file.h"

#include <QByteArray>
#include <memory>

namespace zv::foreign
{

// The memo file beside a .dbf table: .dbt of dBase III and IV, .fpt of FoxPro. A memo field of a
// record holds the number of the block where its text starts.
class DbfMemoFile
{
  public:
    DbfMemoFile(const QString& path, DbfMemoKind kind); // 3024 when it can not be opened
    // The bytes of the memo starting at `block`; 3274 where the file ends before the memo does.
    QByteArray read(qint64 block) const;

  private:
    QByteArray readDbt(qint64 start) const;
    QByteArray readFpt(qint64 start) const;

    MappedFile file_;
    DbfMemoKind kind_;
    int blockSize_ = 512;
};

} // namespace zv::foreign
