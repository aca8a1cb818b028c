/*
 * Writes SEPA files with SepaFile, reads them back and checks them against the schemas, stored
 * copies and expected values. A file goes through init(), then addPayment() for each payment, then
 * finish(), which puts the file at its path and returns the counts and the total; the tests also
 * cover stopping at each of these steps. The header and payments come from the fixture as
 * complete, valid data, and a test changes just the field it is about. The tests need xmllint on
 * the machine, and the build sets the folders of the schemas and of the stored copies.
 */
#include "platform/bank/sepa_file.h"

#include "sepa_fixture.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using zv::bank::DebitKind;
using zv::bank::SepaFile;
using zv::bank::SepaFormat;
using zv::bank::SepaHeader;
using zv::bank::SepaKind;
using zv::bank::SepaPayment;
using zv::format::Decimal;
using zv::test::sepaFirmHeader;
using zv::test::sepaPayment;
namespace sepaResult = zv::bank::sepaResult;

namespace
{

// Every element with text, as "Parent/Name" paths below the root's first child, in file order.
struct ReadBack {
    // Stays false when the file cannot be opened, so check it before trusting an empty list of
    // values.
    bool wellFormed{false};
    QString rootNamespace;
    // Attributes are in the list too, as the element's path followed by "@" and the name, for
    // example ".../InstdAmt@Ccy".
    QList<std::pair<QString, QString>> values;

    // Compares the end of the string, not whole path steps: "Cdtr/Nm" would also match a parent
    // whose name merely ends in Cdtr. Give as many parents as it takes to tell the elements apart.
    QStringList all(const QString& pathEnd) const
    {
        QStringList found;
        for (const auto& [path, text] : values) {
            if (path.endsWith(pathEnd))
                found << text;
        }
        return found;
    }
    // For values that must occur exactly once. With none or several it returns a text such as "<2
    // times>", which fails the caller's comparison and shows the count.
    QString one(const QString& pathEnd) const
    {
        const QStringList found = all(pathEnd);
        return found.size() == 1 ? found.first() : u"<%1 times>"_s.arg(found.size());
    }
};

// Only the elements named in `only` when it is not empty.
ReadBack readBack(const QString& path, const QStringList& only = {})
{
    ReadBack result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString open;
    // A stack with the length of the path before each open element. Its size is the current depth,
    // and cutting the path back to the last length closes an element without searching for the
    // slash.
    QList<qsizetype> lengths;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // No open element yet, so this is the root, whose namespace tells the schema version.
            if (lengths.isEmpty())
                result.rootNamespace = xml.namespaceUri().toString();
            lengths << open.size();
            open += u'/' + xml.name().toString();
            // Attributes are recorded whatever `only` says.
            for (const auto& attribute : xml.attributes()) {
                result.values.append(
                    {open + u"@"_s + attribute.name().toString(), attribute.value().toString()});
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // Well-formed input pairs each end with a start; on a mismatch the reader reports an
            // error instead of an end element, so the stack is not empty here.
            open.truncate(lengths.takeLast());
        } else if (token == QXmlStreamReader::Characters && !xml.isWhitespace()) {
            // Skips the indentation between elements. The last step of the open path names the
            // element that the text belongs to.
            if (only.isEmpty() || only.contains(xml.name().toString()) ||
                only.contains(open.section(u'/', -1))) {
                result.values.append({open, xml.text().toString()});
            }
        }
    }
    // The loop ends at the end of the document as well as at the first error; only hasError()
    // tells the two apart.
    result.wellFormed = !xml.hasError();
    return result;
}

// xmllint's verdict on the file against a schema of the project's test data; empty when valid.
QString schemaErrors(const QString& path, const QString& schema)
{
    QProcess xmllint;
    xmllint.start(u"xmllint"_s, {u"--noout"_s, u"--schema"_s,
                                 QStringLiteral(ZV_SEPA_SCHEMA_FOLDER) + u"/"_s + schema + u".xsd"_s, path});
    // Also false when the program could not be started, so a machine without xmllint gets this
    // message and not an empty, valid-looking result.
    if (!xmllint.waitForFinished(60000))
        return u"xmllint did not finish"_s;
    if (xmllint.exitCode() == 0)
        return {};
    return QString::fromUtf8(xmllint.readAllStandardError());
}

// What differs between the four files: the schema, which also gives the namespace and the name of
// the stored copy, the element that holds a BIC, and the path of the execution or collection date.
struct FileCase {
    SepaKind kind;
    SepaFormat format;
    const char* schema;
    const char* bicElement;
    const char* dateElement;
};

// Only the current credit transfer wraps its date in a further Dt element; the other three hold it
// directly.
const FileCase kFileCases[] = {
    {SepaKind::CreditTransfer, SepaFormat::Current, "pain.001.001.09", "BICFI", "ReqdExctnDt/Dt"},
    {SepaKind::CreditTransfer, SepaFormat::Dk2009, "pain.001.001.03", "BIC", "PmtInf/ReqdExctnDt"},
    {SepaKind::DirectDebit, SepaFormat::Current, "pain.008.001.08", "BICFI", "PmtInf/ReqdColltnDt"},
    {SepaKind::DirectDebit, SepaFormat::Dk2009, "pain.008.001.02", "BIC", "PmtInf/ReqdColltnDt"},
};

} // namespace

// Two accepted payments with a refused one between them, for each kind and format. The refused one
// must show in the summary only: the counts, sums and references in the file have to skip it.
TEST(SepaFile, WritesEveryKindAndFormatValidAgainstItsSchema)
{
    for (const auto& c : kFileCases) {
        SCOPED_TRACE(c.schema);
        const zv::test::TempFolder folder;
        const QString path = folder.file(u"SEPA.XML"_s);
        SepaFile file(path);
        ASSERT_EQ(file.init(sepaFirmHeader(c.kind, c.format)), sepaResult::Accepted);
        EXPECT_EQ(file.addPayment(sepaPayment(123456, u"Müller & Söhne <Köln>"_s, u"00001"_s)),
                  sepaResult::Accepted);
        SepaPayment refused = sepaPayment(1000, u"Falsche IBAN"_s, u"00002"_s);
        // The last digit is changed, so the length and form are right and only the check digits
        // can refuse it.
        refused.iban = u"DE02120300000000202052"_s;
        EXPECT_EQ(file.addPayment(refused), sepaResult::BadIban);
        SepaPayment second = sepaPayment(50, u"Crème Brûlée Ørsted"_s, u"00003"_s);
        // Holds characters outside the SEPA set: the euro sign, the long dash and the exclamation
        // mark have to be replaced, while the umlaut stays.
        second.purpose = u"Rechnung 4712 über 0,50 € – danke!"_s;
        EXPECT_EQ(file.addPayment(second), sepaResult::Accepted);
        const auto summary = file.finish();
        EXPECT_TRUE(summary.fileWritten);
        EXPECT_EQ(summary.paymentsWritten, 2);
        EXPECT_EQ(summary.paymentsRefused, 1);
        // 123456 + 50 cents are 123506 cents; at 10,000 raw units to the cent that makes
        // 1,235,060,000.
        EXPECT_EQ(summary.totalWritten, Decimal::fromRaw(1'235'060'000));

        // Comparing with an empty string, rather than asking whether the result is empty, prints
        // xmllint's messages on failure.
        EXPECT_EQ(schemaErrors(path, QString::fromLatin1(c.schema)), QString());
        const ReadBack xml = readBack(path);
        ASSERT_TRUE(xml.wellFormed);
        EXPECT_EQ(xml.rootNamespace, u"urn:iso:std:iso:20022:tech:xsd:"_s + QString::fromLatin1(c.schema));
        // The count and the sum stand twice, in the group header and in the payment block, and
        // both have to agree with the summary.
        EXPECT_EQ(xml.one(u"GrpHdr/NbOfTxs"_s), u"2"_s);
        EXPECT_EQ(xml.one(u"GrpHdr/CtrlSum"_s), u"1235.06"_s);
        EXPECT_EQ(xml.one(u"PmtInf/NbOfTxs"_s), u"2"_s);
        EXPECT_EQ(xml.one(u"PmtInf/CtrlSum"_s), u"1235.06"_s);
        // The header's time has milliseconds, which are left out here but appear in the message
        // id.
        EXPECT_EQ(xml.one(u"GrpHdr/CreDtTm"_s), u"2026-12-17T20:45:12"_s);
        EXPECT_EQ(xml.one(u"InitgPty/Nm"_s), u"Zorbel Bürotechnik GmbH"_s);
        EXPECT_EQ(xml.one(u"PmtInf/PmtInfId"_s), u"Sammler 12/2026"_s);
        EXPECT_EQ(xml.one(QString::fromLatin1(c.dateElement)), u"2026-12-21"_s);
        EXPECT_EQ(xml.all(u"InstdAmt"_s), QStringList({u"1234.56"_s, u"0.50"_s}));
        EXPECT_EQ(xml.all(u"InstdAmt@Ccy"_s), QStringList({u"EUR"_s, u"EUR"_s}));
        EXPECT_EQ(xml.all(u"EndToEndId"_s), QStringList({u"00001"_s, u"00003"_s}));
        EXPECT_EQ(xml.all(u"RmtInf/Ustrd"_s),
                  QStringList({u"Rechnung 4711"_s, u"Rechnung 4712 über 0,50 EUR - danke."_s}));
        // File order: the firm's own bank comes first, then one for each accepted payment.
        EXPECT_EQ(xml.all(u"FinInstnId/"_s + QString::fromLatin1(c.bicElement)),
                  QStringList({u"COBADEFFXXX"_s, u"BYLADEM1001"_s, u"BYLADEM1001"_s}));
        // The firm's IBAN is given in groups in the header and has to come out in electronic form.
        EXPECT_EQ(xml.all(u"Id/IBAN"_s),
                  QStringList({u"DE89370400440532013000"_s, u"DE02120300000000202051"_s,
                               u"DE02120300000000202051"_s}));
        EXPECT_EQ(xml.one(u"ChrgBr"_s), u"SLEV"_s);
        EXPECT_EQ(xml.one(u"SvcLvl/Cd"_s), u"SEPA"_s);
        // A letter, the creation time down to the millisecond and eight hexadecimal digits. The
        // last part differs from file to file, so only its form can be checked.
        EXPECT_TRUE(QRegularExpression(u"^ZV-[LG]-20261217204512345-[0-9A-F]{8}$"_s)
                        .match(xml.one(u"GrpHdr/MsgId"_s))
                        .hasMatch())
            << xml.one(u"GrpHdr/MsgId"_s).toStdString();
        // The two sides swap places: in a debit the firm is the creditor and the other party the
        // debtor, in a transfer the reverse. Mandates and the creditor id belong to debits only.
        if (c.kind == SepaKind::DirectDebit) {
            EXPECT_EQ(xml.one(u"PmtMtd"_s), u"DD"_s);
            // Angle brackets become round ones, and accented letters outside the set lose their
            // accents, while German umlauts stay. The ampersand is kept as a character and escaped
            // in the XML.
            EXPECT_EQ(xml.all(u"Dbtr/Nm"_s),
                      QStringList({u"Müller & Söhne (Köln)"_s, u"Creme Brulee Orsted"_s}));
            EXPECT_EQ(xml.one(u"PmtInf/Cdtr/Nm"_s), u"Zorbel Bürotechnik GmbH"_s);
            EXPECT_EQ(xml.one(u"LclInstrm/Cd"_s), u"CORE"_s);
            EXPECT_EQ(xml.one(u"PmtTpInf/SeqTp"_s), u"OOFF"_s);
            EXPECT_EQ(xml.one(u"CdtrSchmeId/Id/PrvtId/Othr/Id"_s), u"DE98ZZZ09999999999"_s);
            EXPECT_EQ(xml.one(u"SchmeNm/Prtry"_s), u"SEPA"_s);
            EXPECT_EQ(xml.all(u"MndtRltdInf/MndtId"_s),
                      QStringList({u"MANDAT-K10001"_s, u"MANDAT-K10001"_s}));
            EXPECT_EQ(xml.all(u"MndtRltdInf/DtOfSgntr"_s), QStringList({u"2025-03-01"_s, u"2025-03-01"_s}));
        } else {
            EXPECT_EQ(xml.one(u"PmtMtd"_s), u"TRF"_s);
            EXPECT_EQ(xml.all(u"Cdtr/Nm"_s),
                      QStringList({u"Müller & Söhne (Köln)"_s, u"Creme Brulee Orsted"_s}));
            EXPECT_EQ(xml.one(u"PmtInf/Dbtr/Nm"_s), u"Zorbel Bürotechnik GmbH"_s);
            EXPECT_TRUE(xml.all(u"MndtId"_s).isEmpty());
        }
        // Nothing but the file is left in the folder.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({u"SEPA.XML"_s}));
    }
}

// The bytes of each kind and format as written, indentation included, with the message id (which
// holds random digits) in place of its value: any change of the writer shows here.
TEST(SepaFile, WritesEveryKindAndFormatByteForByteAsBefore)
{
    for (const auto& c : kFileCases) {
        SCOPED_TRACE(c.schema);
        const zv::test::TempFolder folder;
        const QString path = folder.file(u"SEPA.XML"_s);
        SepaFile file(path);
        SepaHeader header = sepaFirmHeader(c.kind, c.format);
        // Ampersand, quotes and angle brackets in the header, so that its texts go through
        // replacement and escaping as well.
        header.initiatingParty = u"Zorbel & Söhne \"Büro\" <Nord>"_s;
        ASSERT_EQ(file.init(header), sepaResult::Accepted);
        // Each name tries another path through the text handling: umlauts and brackets, accents,
        // punctuation, a name too long for its element, and blanks, tabs and line breaks. The
        // amounts run from one cent to a million euros.
        const std::pair<std::int64_t, const char*> payments[] = {
            {123456, "Müller & Söhne <Köln>"},
            {50, "Crème Brûlée Ørsted"},
            {100000000, "O'Brien + Partner (Dublin) 100% * $"},
            {1, "Ein Name, der länger ist als die siebzig Zeichen, die eine SEPA-Datei für ihn hat"},
            {9999, "  Tab\tund\nZeilenwechsel  "}};
        int reference = 0;
        for (const auto& [cents, name] : payments) {
            // Pads the running number with zeros to five digits: 1 becomes 00001.
            SepaPayment p =
                sepaPayment(cents, QString::fromUtf8(name), u"%1"_s.arg(++reference, 5, 10, QChar(u'0')));
            p.purpose = QString::fromUtf8(name) + u" – Rechnung & Gutschrift 20 €"_s;
            p.mandateId = u"MANDAT-K1000"_s + QString::number(reference);
            ASSERT_EQ(file.addPayment(p), sepaResult::Accepted) << name;
        }
        ASSERT_TRUE(file.finish().fileWritten);
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        QByteArray bytes = written.readAll();
        // The pattern finds the element with its random value, and the text found is then replaced
        // in the bytes. The rest of the file is not touched, so the comparison stays exact.
        bytes.replace(
            QRegularExpression(u"<MsgId>[^<]*</MsgId>"_s).match(QString::fromUtf8(bytes)).captured().toUtf8(),
            "<MsgId>MSGID</MsgId>");
        QFile expected(
            QDir(QStringLiteral(ZV_GOLDEN_DIR)).filePath(QString::fromLatin1(c.schema) + u".xml"_s));
        // With the variable set to 1 the stored files are written anew and nothing is compared, so
        // the run passes whatever the writer produced. Look through the changed files before
        // keeping them.
        if (qEnvironmentVariableIntValue("ZV_UPDATE_GOLDEN") == 1) {
            ASSERT_TRUE(QDir().mkpath(QStringLiteral(ZV_GOLDEN_DIR)));
            ASSERT_TRUE(expected.open(QIODevice::WriteOnly | QIODevice::Truncate));
            expected.write(bytes);
            continue;
        }
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly))
            << "ZV_UPDATE_GOLDEN=1 writes " << expected.fileName().toStdString();
        // As std::string, so that a failure prints the texts and where they differ.
        EXPECT_EQ(bytes.toStdString(), expected.readAll().toStdString());
    }
}

// Basis and BasisCor1 both come out as CORE, so the file no longer tells them apart; only Firmen
// has a code of its own.
TEST(SepaFile, DebitKindsBecomeTheirLocalInstrument)
{
    const std::pair<DebitKind, const char*> cases[] = {
        {DebitKind::Basis, "CORE"}, {DebitKind::Firmen, "B2B"}, {DebitKind::BasisCor1, "CORE"}};
    for (const auto& [kind, code] : cases) {
        const zv::test::TempFolder folder;
        SepaHeader header = sepaFirmHeader(SepaKind::DirectDebit, SepaFormat::Current);
        header.debitKind = kind;
        SepaFile file(folder.file(u"SEPA-LST.XML"_s));
        ASSERT_EQ(file.init(header), sepaResult::Accepted);
        ASSERT_EQ(file.addPayment(sepaPayment(100, u"Kunde"_s, u"00001"_s)), sepaResult::Accepted);
        ASSERT_TRUE(file.finish().fileWritten);
        EXPECT_EQ(readBack(folder.file(u"SEPA-LST.XML"_s)).one(u"LclInstrm/Cd"_s), QString::fromLatin1(code));
    }
}

// Each row changes one field of a complete header and names the result init() has to give. The
// creditor id matters only for debits: a transfer without one is accepted. A holder's name of
// blanks counts as missing.
TEST(SepaFile, RefusesHeadersWithoutTheirData)
{
    struct Case {
        const char* what;
        SepaKind kind;
        std::function<void(SepaHeader&)> change;
        int expected;
    };
    const Case cases[] = {
        {"complete transfer", SepaKind::CreditTransfer, [](SepaHeader&) {}, sepaResult::Accepted},
        {"transfer without creditor id", SepaKind::CreditTransfer,
         [](SepaHeader& h) { h.creditorId.clear(); }, sepaResult::Accepted},
        {"no holder", SepaKind::CreditTransfer, [](SepaHeader& h) { h.accountHolder = u"  "_s; },
         sepaResult::NoHolderName},
        {"IBAN with one digit changed", SepaKind::CreditTransfer,
         [](SepaHeader& h) { h.iban = u"DE89370400440532013001"_s; }, sepaResult::BadIban},
        {"BIC of wrong form", SepaKind::CreditTransfer, [](SepaHeader& h) { h.bic = u"COBADE"_s; },
         sepaResult::BadBic},
        {"complete debit", SepaKind::DirectDebit, [](SepaHeader&) {}, sepaResult::Accepted},
        {"creditor id with one digit changed", SepaKind::DirectDebit,
         [](SepaHeader& h) { h.creditorId = u"DE98ZZZ09999999998"_s; }, sepaResult::BadCreditorId},
        {"debit without creditor id", SepaKind::DirectDebit, [](SepaHeader& h) { h.creditorId.clear(); },
         sepaResult::BadCreditorId},
    };
    for (const auto& c : cases) {
        const zv::test::TempFolder folder;
        SepaHeader header = sepaFirmHeader(c.kind, SepaFormat::Current);
        c.change(header);
        SepaFile file(folder.file(u"SEPA.XML"_s));
        EXPECT_EQ(file.init(header), c.expected) << c.what;
        // After a refused header the object takes no payments: addPayment() answers NotInitialised
        // even for a valid one.
        if (c.expected != sepaResult::Accepted) {
            EXPECT_EQ(file.addPayment(sepaPayment(100, u"Kunde"_s, u"00001"_s)), sepaResult::NotInitialised)
                << c.what;
        }
    }
}

// Each row spoils one field of a valid payment and runs as a transfer and as a debit, with an
// expected result for each. The two differ only in the rows about the mandate, which a transfer
// does not look at.
TEST(SepaFile, RefusesPaymentsWithoutTheirData)
{
    struct Case {
        const char* what;
        std::function<void(SepaPayment&)> change;
        int transfer;
        int debit;
    };
    // The amount rows mark both ends of the range. Raw 4,999 is 0.004999, just under the 5,000 of
    // half a cent, so it would be written as 0.00; a thousand million needs ten digits before the
    // point. A mandate id of 36 characters is one over the 35 that the format has room for.
    const Case cases[] = {
        {"complete", [](SepaPayment&) {}, sepaResult::Accepted, sepaResult::Accepted},
        {"IBAN in groups", [](SepaPayment& p) { p.iban = u"de02 1203 0000 0000 2020 51"_s; },
         sepaResult::Accepted, sepaResult::Accepted},
        {"IBAN with one digit changed", [](SepaPayment& p) { p.iban = u"DE02120300000000202050"_s; },
         sepaResult::BadIban, sepaResult::BadIban},
        {"no BIC", [](SepaPayment& p) { p.bic.clear(); }, sepaResult::BadBic, sepaResult::BadBic},
        {"no name", [](SepaPayment& p) { p.name = u" "_s; }, sepaResult::NoPartyName,
         sepaResult::NoPartyName},
        {"amount 0,00", [](SepaPayment& p) { p.amount = Decimal(); }, sepaResult::BadAmount,
         sepaResult::BadAmount},
        {"amount below half a cent", [](SepaPayment& p) { p.amount = Decimal::fromRaw(4'999); },
         sepaResult::BadAmount, sepaResult::BadAmount},
        {"negative amount", [](SepaPayment& p) { p.amount = Decimal(-5); }, sepaResult::BadAmount,
         sepaResult::BadAmount},
        {"amount above the format", [](SepaPayment& p) { p.amount = Decimal::fromWhole(1'000'000'000); },
         sepaResult::BadAmount, sepaResult::BadAmount},
        {"no purpose", [](SepaPayment& p) { p.purpose.clear(); }, sepaResult::NoPurpose,
         sepaResult::NoPurpose},
        {"no mandate", [](SepaPayment& p) { p.mandateId.clear(); }, sepaResult::Accepted,
         sepaResult::NoMandate},
        {"no signature date", [](SepaPayment& p) { p.mandateSignedOn = QDate(); }, sepaResult::Accepted,
         sepaResult::NoMandate},
        {"mandate of 36 characters", [](SepaPayment& p) { p.mandateId = QString(36, u'M'); },
         sepaResult::Accepted, sepaResult::NoMandate},
        {"mandate outside the identifier set", [](SepaPayment& p) { p.mandateId = u"MANDAT_MÜLLER"_s; },
         sepaResult::Accepted, sepaResult::NoMandate},
    };
    for (const auto& c : cases) {
        for (const SepaKind kind : {SepaKind::CreditTransfer, SepaKind::DirectDebit}) {
            const zv::test::TempFolder folder;
            SepaFile file(folder.file(u"SEPA.XML"_s));
            ASSERT_EQ(file.init(sepaFirmHeader(kind, SepaFormat::Current)), sepaResult::Accepted);
            SepaPayment p = sepaPayment(1999, u"Kunde"_s, u"00001"_s);
            c.change(p);
            const int expected = kind == SepaKind::DirectDebit ? c.debit : c.transfer;
            EXPECT_EQ(file.addPayment(p), expected) << c.what;
            const auto summary = file.finish();
            // With a single payment, a file appears exactly when that payment was accepted.
            EXPECT_EQ(summary.fileWritten, expected == sepaResult::Accepted) << c.what;
            // A payment is counted once, as written or as refused.
            EXPECT_EQ(summary.paymentsWritten + summary.paymentsRefused, 1) << c.what;
        }
    }
}

// 100,000 times 0.10 must give exactly 10000.00. A sum kept in binary floating point would drift,
// because 0.10 has no exact binary value.
TEST(SepaFile, ControlSumIsTheExactSumOfManyPayments)
{
    const zv::test::TempFolder folder;
    const QString path = folder.file(u"SEPA-UEB.XML"_s);
    SepaFile file(path);
    ASSERT_EQ(file.init(sepaFirmHeader(SepaKind::CreditTransfer, SepaFormat::Current)), sepaResult::Accepted);
    // Five is the least width, not the greatest: the last reference is 100000, with six digits.
    for (int i = 1; i <= 100'000; ++i) {
        ASSERT_EQ(file.addPayment(sepaPayment(10, u"Kunde"_s, u"%1"_s.arg(i, 5, 10, QLatin1Char('0')))),
                  sepaResult::Accepted);
    }
    const auto summary = file.finish();
    EXPECT_EQ(summary.totalWritten, Decimal(10'000));
    // Only the elements needed here are kept; the full list would hold every text of 100,000
    // payments.
    const ReadBack xml = readBack(path, {u"CtrlSum"_s, u"NbOfTxs"_s, u"EndToEndId"_s});
    ASSERT_TRUE(xml.wellFormed);
    EXPECT_EQ(xml.one(u"GrpHdr/CtrlSum"_s), u"10000.00"_s);
    EXPECT_EQ(xml.one(u"GrpHdr/NbOfTxs"_s), u"100000"_s);
    EXPECT_EQ(xml.one(u"PmtInf/CtrlSum"_s), u"10000.00"_s);
    const QStringList ids = xml.all(u"EndToEndId"_s);
    ASSERT_EQ(ids.size(), 100'000);
    EXPECT_EQ(ids.first(), u"00001"_s);
    EXPECT_EQ(ids.last(), u"100000"_s);
}

TEST(SepaFile, AnOlderFileStaysWhenNothingIsWrittenOrTheRunStops)
{
    const QByteArray older = "<older file/>";
    {
        // Every payment refused: no new file.
        const zv::test::TempFolder folder;
        const QString path = folder.write(u"SEPA-UEB.XML"_s, older);
        SepaFile file(path);
        ASSERT_EQ(file.init(sepaFirmHeader(SepaKind::CreditTransfer, SepaFormat::Current)),
                  sepaResult::Accepted);
        // An amount of zero is refused, which leaves finish() without any payment to write.
        EXPECT_EQ(file.addPayment(sepaPayment(0, u"Kunde"_s, u"00001"_s)), sepaResult::BadAmount);
        const auto summary = file.finish();
        EXPECT_FALSE(summary.fileWritten);
        EXPECT_EQ(summary.paymentsWritten, 0);
        EXPECT_EQ(summary.paymentsRefused, 1);
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), older);
        // Hidden files are listed too, so a temporary file left behind would show.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({u"SEPA-UEB.XML"_s}));
    }
    {
        // A run that ends before the file is finished: the older file as it was, no spool left.
        const zv::test::TempFolder folder;
        const QString path = folder.write(u"SEPA-LST.XML"_s, older);
        {
            // The inner block destroys the object without finish(). Its destructor has to clear
            // away what was collected and leave the path alone.
            SepaFile file(path);
            ASSERT_EQ(file.init(sepaFirmHeader(SepaKind::DirectDebit, SepaFormat::Current)),
                      sepaResult::Accepted);
            // All hundred payments carry the same reference, and repeats are accepted.
            for (int i = 0; i < 100; ++i)
                ASSERT_EQ(file.addPayment(sepaPayment(100, u"Kunde"_s, u"1"_s)), 0);
        }
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), older);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({u"SEPA-LST.XML"_s}));
    }
}

// The fixture gives both headers the same creation time, so the time part of the ids is equal and
// only the random digits can keep them apart.
TEST(SepaFile, MessageIdsDifferBetweenFilesOfTheSameMoment)
{
    const zv::test::TempFolder folder;
    QStringList ids;
    for (int i = 0; i < 2; ++i) {
        SepaFile file(folder.file(u"SEPA-%1.XML"_s.arg(i)));
        ASSERT_EQ(file.init(sepaFirmHeader(SepaKind::CreditTransfer, SepaFormat::Dk2009)),
                  sepaResult::Accepted);
        // The id is fixed by init() and can be read before any payment is added.
        ids << file.messageId();
    }
    EXPECT_NE(ids.at(0), ids.at(1));
}
