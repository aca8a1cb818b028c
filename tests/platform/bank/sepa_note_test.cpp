#include "platform/bank/sepa_file.h"
#include "platform/bank/sepa_note.h"

#include "sepa_fixture.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using zv::bank::SepaFile;
using zv::bank::SepaHeader;
using zv::bank::SepaKind;
using zv::bank::SepaPayment;
using zv::bank::writeSepaNote;
using zv::format::Decimal;

namespace
{

QString noteText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString writtenDebitFile(const zv::test::TempFolder& folder)
{
    const QString path = folder.file(u"SEPA-LST.XML"_s);
    SepaFile file(path);
    SepaHeader header;
    header.kind = SepaKind::DirectDebit;
    header.initiatingParty = u"Zorbel & Co"_s;
    header.accountHolder = u"Zorbel & Co"_s;
    header.iban = u"DE89370400440532013000"_s;
    header.bic = u"COBADEFFXXX"_s;
    header.executionDate = QDate(2026, 12, 21);
    header.creditorId = u"DE98ZZZ09999999999"_s;
    header.creationTime = QDateTime(QDate(2026, 12, 17), QTime(9, 5, 0));
    EXPECT_EQ(file.init(header), 0);
    SepaPayment first = zv::test::sepaPayment(123456789, u"<script>alert(1)</script>"_s, u"00001"_s);
    first.purpose = u"Rechnung & Gutschrift"_s;
    first.mandateId = u"MANDAT-7"_s;
    EXPECT_EQ(file.addPayment(first), 0);
    SepaPayment refused = zv::test::sepaPayment(100, u"Ohne Mandat"_s, u"00002"_s);
    refused.mandateId.clear();
    EXPECT_NE(file.addPayment(refused), 0);
    SepaPayment third = zv::test::sepaPayment(50, u"Bäcker Schmitz"_s, u"00003"_s);
    third.mandateId = u"MANDAT-7"_s;
    EXPECT_EQ(file.addPayment(third), 0);
    EXPECT_TRUE(file.finish().fileWritten);
    return path;
}

} // namespace

TEST(SepaNote, ListsEveryPaymentOfTheFileWithCountAndTotal)
{
    const zv::test::TempFolder folder;
    const QString sepaPath = writtenDebitFile(folder);
    const QString notePath = folder.file(u"sepa.htm"_s);
    ASSERT_TRUE(writeSepaNote(sepaPath, notePath));
    const QString html = noteText(notePath);

    const QString expectedParts[] = {
        u"<title>Datenträger-Begleitzettel</title>"_s,
        u"<td>SEPA-Lastschrift</td>"_s,
        u"<td>SEPA-LST.XML</td>"_s,
        u"<td>pain.008.001.08</td>"_s,
        u"<td>17.12.2026 09:05:00</td>"_s,
        u"<td>21.12.2026</td>"_s,
        u"<td>Zorbel &amp; Co</td>"_s,
        u"<td>DE89370400440532013000</td>"_s,
        u"<td>COBADEFFXXX</td>"_s,
        u"<td>DE98ZZZ09999999999</td>"_s,
        u"<th>Zahlungspflichtiger</th>"_s,
        u"<tr><td>00001</td><td>(script)alert(1)(/script)</td><td>DE02120300000000202051</td>"
        u"<td>BYLADEM1001</td><td>MANDAT-7</td><td class=\"betrag\">1.234.567,89</td>"
        u"<td>Rechnung &amp; Gutschrift</td></tr>"_s,
        u"<tr><td>00003</td><td>Bäcker Schmitz</td>"_s,
        u"<td class=\"betrag\">0,50</td>"_s,
        u"Anzahl der Zahlungen: 2<br>"_s,
        u"Summe: 1.234.568,39 EUR"_s,
    };
    for (const auto& part : expectedParts) {
        EXPECT_TRUE(html.contains(part)) << part.toStdString();
    }
    EXPECT_FALSE(html.contains(u"Ohne Mandat"_s));
    EXPECT_FALSE(html.contains(u"<script"_s));
}

TEST(SepaNote, EscapesEveryValueAndLoadsNothing)
{
    // A file whose names hold markup, as another program may have written it.
    const zv::test::TempFolder folder;
    const QString sepaPath = folder.write(
        u"SEPA-UEB.XML"_s,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.09\"><CstmrCdtTrfInitn>"
        "<GrpHdr><MsgId>M&amp;1</MsgId><CreDtTm>2026-12-17T10:00:00</CreDtTm><NbOfTxs>1</NbOfTxs>"
        "<CtrlSum>5.00</CtrlSum><InitgPty><Nm>&lt;b&gt;Firma&lt;/b&gt;</Nm></InitgPty></GrpHdr>"
        "<PmtInf><PmtInfId>P1</PmtInfId><Dbtr><Nm>Firma</Nm></Dbtr>"
        "<CdtTrfTxInf><PmtId><EndToEndId>00001</EndToEndId></PmtId><Amt><InstdAmt "
        "Ccy=\"EUR\">5.00</InstdAmt></Amt>"
        "<Cdtr><Nm>&lt;script&gt;alert(\"x\")&lt;/script&gt;</Nm></Cdtr>"
        "<CdtrAcct><Id><IBAN>DE02120300000000202051</IBAN></Id></CdtrAcct>"
        "<RmtInf><Ustrd>&lt;img src=x onerror=alert(1)&gt;</Ustrd></RmtInf></CdtTrfTxInf>"
        "</PmtInf></CstmrCdtTrfInitn></Document>\n");
    const QString notePath = folder.file(u"sepa.htm"_s);
    ASSERT_TRUE(writeSepaNote(sepaPath, notePath));
    const QString html = noteText(notePath);
    EXPECT_TRUE(html.contains(u"<td>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;</td>"_s))
        << html.toStdString();
    EXPECT_TRUE(html.contains(u"<td>&lt;img src=x onerror=alert(1)&gt;</td>"_s));
    EXPECT_TRUE(html.contains(u"<td>&lt;b&gt;Firma&lt;/b&gt;</td>"_s));
    EXPECT_TRUE(html.contains(u"<td>M&amp;1</td>"_s));
    EXPECT_TRUE(html.contains(u"<th>Empfänger</th>"_s));
    EXPECT_FALSE(html.contains(u"<script"_s));
    EXPECT_FALSE(html.contains(u"<img"_s));
    EXPECT_TRUE(html.contains(u"content=\"default-src 'none'; style-src 'unsafe-inline'\""_s));
    EXPECT_FALSE(html.contains(u"http:"_s) || html.contains(u"https:"_s));
}

TEST(SepaNote, AFileThatCannotBeReadLeavesTheOlderNote)
{
    const zv::test::TempFolder folder;
    const QString notePath = folder.write(u"sepa.htm"_s, "older note");
    const std::pair<const char*, QByteArray> cases[] = {
        {"broken XML", "<Document><CstmrCdtTrfInitn><GrpHdr>"},
        {"amount that is no SEPA amount",
         "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">"
         "<CstmrCdtTrfInitn><PmtInf><CdtTrfTxInf><Amt><InstdAmt>1,00</InstdAmt>"
         "</Amt></CdtTrfTxInf></PmtInf></CstmrCdtTrfInitn></Document>"},
    };
    for (const auto& [what, bytes] : cases) {
        const QString sepaPath = folder.write(u"SEPA-UEB.XML"_s, bytes);
        EXPECT_FALSE(writeSepaNote(sepaPath, notePath)) << what;
        EXPECT_EQ(noteText(notePath), u"older note"_s) << what;
    }
    EXPECT_FALSE(writeSepaNote(folder.file(u"missing.xml"_s), notePath));
    EXPECT_EQ(noteText(notePath), u"older note"_s);
}
