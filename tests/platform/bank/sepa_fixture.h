/*
 * Builds the valid header and payment that the SEPA file tests start from. All values are fixed,
 * dates included, so files can be compared byte for byte; a change here also changes the stored
 * copies and the values expected in the tests.
 */
#pragma once

#include "platform/bank/sepa_file.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The firm's account and a complete payment for the SEPA file tests.
namespace zv::test
{

using namespace Qt::StringLiterals;
using bank::DebitKind;
using bank::SepaFormat;
using bank::SepaHeader;
using bank::SepaKind;
using bank::SepaPayment;
using format::Decimal;

inline SepaHeader sepaFirmHeader(SepaKind kind, SepaFormat format)
{
    SepaHeader header;
    header.kind = kind;
    header.format = format;
    header.initiatingParty = u"Zorbel Bürotechnik GmbH"_s;
    header.accountHolder = u"Zorbel Bürotechnik GmbH"_s;
    // Written in groups on purpose, so that the writer has to bring it into electronic form.
    header.iban = u"DE89 3704 0044 0532 0130 00"_s;
    header.bic = u"COBADEFFXXX"_s;
    header.collectorReference = u"Sammler 12/2026"_s;
    header.executionDate = QDate(2026, 12, 21);
    header.debitKind = DebitKind::Basis;
    header.creditorId = u"DE98ZZZ09999999999"_s;
    header.creationTime = QDateTime(QDate(2026, 12, 17), QTime(20, 45, 12, 345));
    return header;
}

inline SepaPayment sepaPayment(std::int64_t cents, const QString& name, const QString& reference)
{
    SepaPayment p;
    // Decimal counts in millionths, so a cent is 10,000 raw units: 123456 cents become
    // 1,234,560,000, which is 1234.56.
    p.amount = Decimal::fromRaw(cents * 10'000);
    p.name = name;
    p.iban = u"DE02120300000000202051"_s;
    p.bic = u"BYLADEM1001"_s;
    p.purpose = u"Rechnung 4711"_s;
    p.reference = reference;
    // Set for transfers too, which ignore it, so one payment serves both kinds.
    p.mandateId = u"MANDAT-K10001"_s;
    p.mandateSignedOn = QDate(2025, 3, 1);
    return p;
}

} // namespace zv::test
