#pragma once

#include "platform/foreign/code_page.h"
#include "platform/foreign/dbf_header.h"
#include "platform/foreign/dbf_memo_file.h"
#include "platform/foreign/foreign_table.h"
#include "platform/foreign/mapped_file.h"

#include <memory>

namespace zv::foreign
{

// A dBase III/IV/5.0 or FoxPro 2.x/3.0 table with its memo file. Rows marked deleted are left
// out; a field that holds only blanks is Null, as dBase knows no other empty value. Texts are read
// in the code page the table's language byte names; where it names none, the texts of all rows are
// read by the rule of text files (`runtime::textEncodingOf`): UTF-8 or Windows-1252.
class DbfTable : public ForeignTable
{
  public:
    explicit DbfTable(const QString& path); // 3024 missing file, 3274 no dBase/FoxPro table

    QString name() const override { return name_; }
    const std::vector<ForeignField>& fields() const override { return fields_; }
    long rowCount() const override { return rowCount_; }

  protected:
    bool readNext() override;
    void restart() override { record_ = -1; }
    QVariant readValue(int position) const override;

  private:
    QVariant memoValue(const DbfColumn& column, const char* bytes, bool binary) const;
    QString text(const char* bytes, int length) const;
    QString text(const QByteArray& bytes) const { return text(bytes.constData(), int(bytes.size())); }
    // Whether the texts of every row, taken together, read as UTF-8.
    bool textsReadAsUtf8();

    QString name_;
    MappedFile file_;
    DbfHeader header_;
    CodePage codePage_;
    bool utf8_ = false;
    std::unique_ptr<DbfMemoFile> memo_;
    std::vector<ForeignField> fields_;
    long rowCount_ = 0;
    long record_ = -1;
    const char* row_ = nullptr;
};

} // namespace zv::foreign
