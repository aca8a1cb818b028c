#pragma once

#include "platform/foreign/foreign_table.h"

namespace zv::foreign
{

struct JetHandle;

// An Access database of Jet 3 (Access 97) or Jet 4 (Access 2000 to 2003), read through libmdb.
// Jet 4 keeps its texts in Unicode; Jet 3 texts are read in the code page the file names,
// Windows-1252 where it names none (the German files). Tables named MSys... are system tables.
class JetSource : public ForeignSource
{
  public:
    explicit JetSource(const QString& path); // 3343 when libmdb can not read the file
    ~JetSource() override;

    std::vector<ForeignTableInfo> tables() const override;
    std::unique_ptr<ForeignTable> openTable(const QString& name) const override;

  private:
    std::unique_ptr<JetHandle> handle_;
};

// True when the file starts as a Jet or ACE database does.
bool looksLikeJet(const QByteArray& firstBytes);

} // namespace zv::foreign
