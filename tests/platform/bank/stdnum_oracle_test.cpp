// The IBAN, BIC and creditor-id checks against Debian's python3-stdnum: every id of a table and every
// id made from it by changing one digit is judged by both, and the verdicts must agree.
#include "platform/bank/bic.h"
#include "platform/bank/creditor_id.h"
#include "platform/bank/iban.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

namespace zv::bank
{
namespace
{

enum class Kind { Iban, Bic, CreditorId };

// stdnum's verdicts, one per id: "1" valid, "0" not.
QStringList stdnumVerdicts(Kind kind, const QStringList& ids)
{
    const char* module = kind == Kind::Iban  ? "stdnum.iban"
                         : kind == Kind::Bic ? "stdnum.bic"
                                             : "stdnum.eu.at_02";
    QProcess python;
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys\nimport %1 as m\n"
                        "for line in sys.stdin.read().split():\n    print(1 if m.is_valid(line) else 0)\n")
             .arg(QString::fromLatin1(module))});
    python.write(ids.join(QLatin1Char('\n')).toUtf8());
    python.closeWriteChannel();
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << "python3-stdnum did not answer: " << python.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The ids and every variant with one digit changed (the next digit, 9 becoming 0).
QStringList withOneDigitChanged(const QStringList& ids)
{
    QStringList all = ids;
    for (const QString& id : ids) {
        for (int i = 0; i < id.size(); ++i) {
            if (!id.at(i).isDigit())
                continue;
            QString changed = id;
            changed[i] = QChar(u'0' + (id.at(i).digitValue() + 1) % 10);
            all << changed;
        }
    }
    return all;
}

TEST(StdnumOracle, IbanBicAndCreditorIdVerdictsAgree)
{
    struct Case {
        Kind kind;
        QStringList ids;
    };
    const Case cases[] = {
        {Kind::Iban, withOneDigitChanged({"DE89370400440532013000", "DE02120300000000202051",
                                          "AT611904300234573201", "FR1420041010050500013M02606",
                                          "GB29NWBK60161331926819", "NL91ABNA0417164300"})},
        {Kind::CreditorId,
         withOneDigitChanged({"DE98ZZZ09999999999", "AT61ZZZ01234567890", "NL97ZZZ123456780001"})},
        {Kind::Bic,
         {"COBADEFFXXX", "BYLADEM1001", "INGDDEFF", "MARKDEF1100", "COBADEF", "1OBADEFFXXX", "COBA1EFFXXX",
          "COBADEFFXXXX", "DEUTDEFF500"}},
    };
    for (const Case& c : cases) {
        const QStringList oracle = stdnumVerdicts(c.kind, c.ids);
        ASSERT_EQ(oracle.size(), c.ids.size());
        for (int i = 0; i < c.ids.size(); ++i) {
            const QString& id = c.ids.at(i);
            const bool ours = c.kind == Kind::Iban         ? isValidIban(id)
                              : c.kind == Kind::CreditorId ? isValidCreditorId(id)
                                                           : isBicFormat(id);
            EXPECT_EQ(ours, oracle.at(i) == QLatin1String("1")) << id.toStdString();
        }
    }
}

} // namespace
} // namespace zv::bank
