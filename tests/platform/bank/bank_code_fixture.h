#pragma once

#include "platform/bank/bank_code_record.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>

// Lines of a bank-code file in the Bundesbank's fixed-width layout (ISO 8859-1), for tests that
// need a small file of banks whose data they choose.
namespace zv::test
{

inline QByteArray bankCodeLine(const bank::BankCodeRecord& r, bool withIbanRule = true)
{
    auto field = [](const QString& text, int width) { return text.leftJustified(width, u' ', true); };
    QString line = field(r.code, 8) + QChar(r.isBankItself ? u'1' : u'2') + field(r.name, 58) +
                   field(r.postalCode, 5) + field(r.town, 35) + field(r.shortName, 27) + field(r.pan, 5) +
                   field(r.bic, 11) + field(r.checkMethod, 2) + field(r.recordNumber, 6) +
                   (r.changeFlag.isNull() ? QChar(u'U') : r.changeFlag) +
                   QChar(r.markedForDeletion ? u'1' : u'0') +
                   field(r.successorCode.isEmpty() ? QStringLiteral("00000000") : r.successorCode, 8);
    if (withIbanRule) {
        line += field(r.ibanRule, 6);
    }
    return line.toLatin1() + "\r\n";
}

// A record of the bank itself with the fields that the tests vary.
inline bank::BankCodeRecord bankRecord(const QString& code, const QString& name, const QString& bic,
                                       const QString& checkMethod, const QString& ibanRule = "000000")
{
    bank::BankCodeRecord r;
    r.code = code;
    r.isBankItself = true;
    r.name = name;
    r.postalCode = "10591";
    r.town = "Berlin";
    r.shortName = name.left(27);
    r.pan = "12345";
    r.bic = bic;
    r.checkMethod = checkMethod;
    r.recordNumber = "000001";
    r.successorCode = "00000000";
    r.ibanRule = ibanRule;
    return r;
}

inline QByteArray bankCodeFile(std::initializer_list<bank::BankCodeRecord> records, bool withIbanRule = true)
{
    QByteArray bytes;
    for (const auto& record : records) {
        bytes += bankCodeLine(record, withIbanRule);
    }
    return bytes;
}

} // namespace zv::test
