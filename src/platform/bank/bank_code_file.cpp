#include "platform/bank/bank_code_file.h"

#include "platform/bank/bank_characters.h"
#include "platform/runtime/text_file.h"

#include <QFile>
#include <optional>

namespace zv::bank
{
namespace
{

constexpr qsizetype lengthWithoutIbanRule = 168;
constexpr qsizetype lengthWithIbanRule = 174;

// Cuts the fields off the line one after the other, in the order of the file.
class FieldCutter
{
  public:
    explicit FieldCutter(QStringView line) : line_(line) {}
    QString next(qsizetype width)
    {
        const QStringView field = line_.mid(position_, width);
        position_ += width;
        return field.trimmed().toString();
    }

  private:
    QStringView line_;
    qsizetype position_{};
};

std::optional<BankCodeRecord> parseLine(QStringView line)
{
    if (line.size() != lengthWithoutIbanRule && line.size() != lengthWithIbanRule) {
        return std::nullopt;
    }
    FieldCutter cut(line);
    BankCodeRecord record;
    record.code = cut.next(8);
    const QString featureFlag = cut.next(1);
    if (record.code.size() != 8 || !isDigitText(record.code) ||
        (featureFlag != u"1" && featureFlag != u"2")) {
        return std::nullopt;
    }
    record.isBankItself = featureFlag == u"1";
    record.name = cut.next(58);
    record.postalCode = cut.next(5);
    record.town = cut.next(35);
    record.shortName = cut.next(27);
    record.pan = cut.next(5);
    record.bic = cut.next(11);
    record.checkMethod = cut.next(2);
    record.recordNumber = cut.next(6);
    const QString changeFlag = cut.next(1);
    record.changeFlag = changeFlag.isEmpty() ? QChar() : changeFlag.at(0);
    record.markedForDeletion = cut.next(1) == u"1";
    record.successorCode = cut.next(8);
    record.ibanRule = cut.next(6);
    return record;
}

} // namespace

BankCodeFileContents parseBankCodeFile(const QByteArray& bytes)
{
    BankCodeFileContents contents;
    const QString text = runtime::decodeText(bytes);
    int lineNumber = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++lineNumber;
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (line.trimmed().isEmpty()) {
            continue;
        }
        if (auto record = parseLine(line)) {
            contents.records.push_back(std::move(*record));
        } else {
            contents.badLines.push_back(lineNumber);
        }
    }
    return contents;
}

BankCodeFileContents readBankCodeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return parseBankCodeFile(file.readAll());
}

} // namespace zv::bank
