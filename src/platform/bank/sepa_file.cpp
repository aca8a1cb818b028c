#include "platform/bank/sepa_file.h"

#include "platform/bank/bic.h"
#include "platform/bank/creditor_id.h"
#include "platform/bank/electronic_form.h"
#include "platform/bank/iban.h"
#include "platform/bank/piece_buffer.h"
#include "platform/bank/sepa_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace zv::bank
{
namespace
{

const format::Decimal kLargestAmount = format::Decimal::fromRaw(999'999'999'990'000);

QString isoDate(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

QString schemaName(const SepaHeader& header)
{
    const bool current = header.format == SepaFormat::Current;
    if (header.kind == SepaKind::CreditTransfer)
        return current ? QStringLiteral("pain.001.001.09") : QStringLiteral("pain.001.001.03");
    return current ? QStringLiteral("pain.008.001.08") : QStringLiteral("pain.008.001.02");
}

QString localInstrument(DebitKind kind)
{
    return kind == DebitKind::Firmen ? QStringLiteral("B2B") : QStringLiteral("CORE");
}

// "ZV", the kind letter, the creation time to the millisecond and eight random hex digits: unique
// over files written in the same millisecond too, and within the identifier character set.
QString newMessageId(const SepaHeader& header)
{
    const QChar kind = header.kind == SepaKind::DirectDebit ? u'L' : u'G';
    const quint32 random = QRandomGenerator::global()->generate();
    return QStringLiteral("ZV-%1-%2-%3")
        .arg(kind)
        .arg(header.creationTime.toString(u"yyyyMMddHHmmsszzz"))
        .arg(random, 8, 16, QLatin1Char('0'))
        .toUpper();
}

void writeText(QXmlStreamWriter& xml, const QString& element, const QString& text)
{
    xml.writeTextElement(element, text);
}

void writeAccount(QXmlStreamWriter& xml, const QString& element, const QString& iban)
{
    xml.writeStartElement(element);
    xml.writeStartElement(QStringLiteral("Id"));
    writeText(xml, QStringLiteral("IBAN"), iban);
    xml.writeEndElement();
    xml.writeEndElement();
}

void writeParty(QXmlStreamWriter& xml, const QString& element, const QString& name)
{
    xml.writeStartElement(element);
    writeText(xml, QStringLiteral("Nm"), name);
    xml.writeEndElement();
}

// The payments in the spool as the file's XML writer set them out, written straight as UTF-8
// bytes: each line begins with a line feed and four blanks per level below the payment, and text
// is escaped as the writer escapes it. A payment costs a few appends instead of a writer's
// call per tag, indentation and text.
class PaymentXml
{
  public:
    explicit PaymentXml(QByteArray& out) : out_(out) {}
    void open(int depth, const char* tag)
    {
        line(depth);
        out_ += '<';
        out_ += tag;
        out_ += '>';
    }
    void close(int depth, const char* tag)
    {
        line(depth);
        out_ += "</";
        out_ += tag;
        out_ += '>';
    }
    void text(int depth, const char* tag, QStringView value)
    {
        open(depth, tag);
        escaped(value);
        out_ += "</";
        out_ += tag;
        out_ += '>';
    }
    void amount(int depth, const QString& value)
    {
        line(depth);
        out_ += "<InstdAmt Ccy=\"EUR\">";
        escaped(value);
        out_ += "</InstdAmt>";
    }

  private:
    void line(int depth)
    {
        out_ += '\n';
        out_.append(qsizetype(4 * depth), ' ');
    }
    void escaped(QStringView value)
    {
        for (qsizetype i = 0; i < value.size(); ++i) {
            const char16_t c = value[i].unicode();
            switch (c) {
            case u'<':
                out_ += "&lt;";
                continue;
            case u'>':
                out_ += "&gt;";
                continue;
            case u'&':
                out_ += "&amp;";
                continue;
            case u'"':
                out_ += "&quot;";
                continue;
            default:
                break;
            }
            if (c < 0x80) {
                out_ += char(c);
            } else if (c < 0x800) {
                out_ += char(0xC0 | (c >> 6));
                out_ += char(0x80 | (c & 0x3F));
            } else if (QChar::isHighSurrogate(c) && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
                const char32_t u = QChar::surrogateToUcs4(c, value[++i].unicode());
                out_ += char(0xF0 | (u >> 18));
                out_ += char(0x80 | ((u >> 12) & 0x3F));
                out_ += char(0x80 | ((u >> 6) & 0x3F));
                out_ += char(0x80 | (u & 0x3F));
            } else {
                out_ += char(0xE0 | (c >> 12));
                out_ += char(0x80 | ((c >> 6) & 0x3F));
                out_ += char(0x80 | (c & 0x3F));
            }
        }
    }

    QByteArray& out_;
};

} // namespace

SepaFile::SepaFile(QString path) : path_(std::move(path)) {}

SepaFile::~SepaFile() = default;

int SepaFile::init(const SepaHeader& header)
{
    header_ = header;
    header_.initiatingParty = sepaText(header.initiatingParty, kSepaNameLength);
    header_.accountHolder = sepaText(header.accountHolder, kSepaNameLength);
    header_.iban = electronicForm(header.iban);
    header_.bic = electronicForm(header.bic);
    header_.creditorId = electronicForm(header.creditorId);
    if (!header_.creationTime.isValid())
        header_.creationTime = QDateTime::currentDateTime();
    const QString messageId = newMessageId(header_);
    // The file carries whole seconds; the message id the milliseconds too.
    header_.creationTime.setTime(QTime(header_.creationTime.time().hour(),
                                       header_.creationTime.time().minute(),
                                       header_.creationTime.time().second()));
    if (!header_.executionDate.isValid())
        header_.executionDate = header_.creationTime.date();

    if (header_.accountHolder.isEmpty() || header_.initiatingParty.isEmpty())
        return sepaResult::NoHolderName;
    if (!isValidIban(header_.iban))
        return sepaResult::BadIban;
    if (!isBicFormat(header_.bic))
        return sepaResult::BadBic;
    if (header_.kind == SepaKind::DirectDebit && !isValidCreditorId(header_.creditorId)) {
        return sepaResult::BadCreditorId;
    }

    messageId_ = messageId;
    header_.collectorReference = sepaIdText(header.collectorReference);
    if (header_.collectorReference.isEmpty())
        header_.collectorReference = messageId_;

    const QString folder = QFileInfo(path_).absolutePath();
    spool_ = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral(".sepa-payments-XXXXXX")));
    if (!spool_->open()) {
        spool_.reset();
        return sepaResult::WriteFailed;
    }
    spoolPieces_ = std::make_unique<PieceBuffer>(*spool_);
    initialised_ = true;
    return sepaResult::Accepted;
}

int SepaFile::addPayment(const SepaPayment& payment)
{
    if (!initialised_ || finished_)
        return sepaResult::NotInitialised;
    const bool debit = header_.kind == SepaKind::DirectDebit;
    const QString name = sepaText(payment.name, kSepaNameLength);
    const QString iban = electronicForm(payment.iban);
    const QString bic = electronicForm(payment.bic);
    const QString purpose = sepaText(payment.purpose, kSepaPurposeLength);
    const format::Decimal amount = payment.amount.rounded(2);
    const QString mandateId = payment.mandateId.trimmed();

    int result = sepaResult::Accepted;
    if (!isValidIban(iban))
        result = sepaResult::BadIban;
    else if (!isBicFormat(bic))
        result = sepaResult::BadBic;
    else if (name.isEmpty())
        result = sepaResult::NoPartyName;
    else if (amount.signum() <= 0 || amount > kLargestAmount)
        result = sepaResult::BadAmount;
    else if (purpose.isEmpty())
        result = sepaResult::NoPurpose;
    // A mandate reference is compared by the debtor's bank: it is written as signed or not at all.
    else if (debit && (mandateId.isEmpty() || mandateId.size() > kSepaIdLength || !isSepaIdText(mandateId) ||
                       !payment.mandateSignedOn.isValid())) {
        result = sepaResult::NoMandate;
    }
    if (result != sepaResult::Accepted) {
        ++refused_;
        return result;
    }

    QString endToEndId = sepaIdText(payment.reference);
    if (endToEndId.isEmpty())
        endToEndId = QStringLiteral("NOTPROVIDED");
    const char* bicTag = header_.format == SepaFormat::Current ? "BICFI" : "BIC";
    const char* agent = debit ? "DbtrAgt" : "CdtrAgt";
    const char* party = debit ? "Dbtr" : "Cdtr";
    const char* account = debit ? "DbtrAcct" : "CdtrAcct";
    const char* transaction = debit ? "DrctDbtTxInf" : "CdtTrfTxInf";
    paymentBytes_.clear();
    PaymentXml xml(paymentBytes_);
    xml.open(0, transaction);
    xml.open(1, "PmtId");
    xml.text(2, "EndToEndId", endToEndId);
    xml.close(1, "PmtId");
    if (debit) {
        xml.amount(1, sepaAmount(amount));
        xml.open(1, "DrctDbtTx");
        xml.open(2, "MndtRltdInf");
        xml.text(3, "MndtId", mandateId);
        xml.text(3, "DtOfSgntr", isoDate(payment.mandateSignedOn));
        xml.close(2, "MndtRltdInf");
        xml.close(1, "DrctDbtTx");
    } else {
        xml.open(1, "Amt");
        xml.amount(2, sepaAmount(amount));
        xml.close(1, "Amt");
    }
    xml.open(1, agent);
    xml.open(2, "FinInstnId");
    xml.text(3, bicTag, bic);
    xml.close(2, "FinInstnId");
    xml.close(1, agent);
    xml.open(1, party);
    xml.text(2, "Nm", name);
    xml.close(1, party);
    xml.open(1, account);
    xml.open(2, "Id");
    xml.text(3, "IBAN", iban);
    xml.close(2, "Id");
    xml.close(1, account);
    xml.open(1, "RmtInf");
    xml.text(2, "Ustrd", purpose);
    xml.close(1, "RmtInf");
    xml.close(0, transaction);
    if (spoolPieces_->write(paymentBytes_) != paymentBytes_.size()) {
        spoolFailed_ = true;
        ++refused_;
        return sepaResult::WriteFailed;
    }
    ++written_;
    total_ += amount;
    return sepaResult::Accepted;
}

void SepaFile::writeAgent(QXmlStreamWriter& xml, const QString& element, const QString& bic) const
{
    xml.writeStartElement(element);
    xml.writeStartElement(QStringLiteral("FinInstnId"));
    writeText(xml, header_.format == SepaFormat::Current ? QStringLiteral("BICFI") : QStringLiteral("BIC"),
              bic);
    xml.writeEndElement();
    xml.writeEndElement();
}

void SepaFile::writeGroupHeader(QXmlStreamWriter& xml) const
{
    xml.writeStartElement(QStringLiteral("GrpHdr"));
    writeText(xml, QStringLiteral("MsgId"), messageId_);
    writeText(xml, QStringLiteral("CreDtTm"), header_.creationTime.toString(u"yyyy-MM-ddTHH:mm:ss"));
    writeText(xml, QStringLiteral("NbOfTxs"), QString::number(written_));
    writeText(xml, QStringLiteral("CtrlSum"), sepaAmount(total_));
    writeParty(xml, QStringLiteral("InitgPty"), header_.initiatingParty);
    xml.writeEndElement();
}

void SepaFile::writePaymentBlockStart(QXmlStreamWriter& xml) const
{
    const bool debit = header_.kind == SepaKind::DirectDebit;
    const bool current = header_.format == SepaFormat::Current;
    xml.writeStartElement(QStringLiteral("PmtInf"));
    writeText(xml, QStringLiteral("PmtInfId"), header_.collectorReference);
    writeText(xml, QStringLiteral("PmtMtd"), debit ? QStringLiteral("DD") : QStringLiteral("TRF"));
    writeText(xml, QStringLiteral("NbOfTxs"), QString::number(written_));
    writeText(xml, QStringLiteral("CtrlSum"), sepaAmount(total_));
    xml.writeStartElement(QStringLiteral("PmtTpInf"));
    xml.writeStartElement(QStringLiteral("SvcLvl"));
    writeText(xml, QStringLiteral("Cd"), QStringLiteral("SEPA"));
    xml.writeEndElement();
    if (debit) {
        xml.writeStartElement(QStringLiteral("LclInstrm"));
        writeText(xml, QStringLiteral("Cd"), localInstrument(header_.debitKind));
        xml.writeEndElement();
        writeText(xml, QStringLiteral("SeqTp"), QStringLiteral("OOFF"));
    }
    xml.writeEndElement(); // PmtTpInf
    const QString executionDate = isoDate(header_.executionDate);
    if (debit) {
        writeText(xml, QStringLiteral("ReqdColltnDt"), executionDate);
        writeParty(xml, QStringLiteral("Cdtr"), header_.accountHolder);
        writeAccount(xml, QStringLiteral("CdtrAcct"), header_.iban);
        writeAgent(xml, QStringLiteral("CdtrAgt"), header_.bic);
        writeText(xml, QStringLiteral("ChrgBr"), QStringLiteral("SLEV"));
        xml.writeStartElement(QStringLiteral("CdtrSchmeId"));
        xml.writeStartElement(QStringLiteral("Id"));
        xml.writeStartElement(QStringLiteral("PrvtId"));
        xml.writeStartElement(QStringLiteral("Othr"));
        writeText(xml, QStringLiteral("Id"), header_.creditorId);
        xml.writeStartElement(QStringLiteral("SchmeNm"));
        writeText(xml, QStringLiteral("Prtry"), QStringLiteral("SEPA"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    } else {
        if (current) {
            xml.writeStartElement(QStringLiteral("ReqdExctnDt"));
            writeText(xml, QStringLiteral("Dt"), executionDate);
            xml.writeEndElement();
        } else {
            writeText(xml, QStringLiteral("ReqdExctnDt"), executionDate);
        }
        writeParty(xml, QStringLiteral("Dbtr"), header_.accountHolder);
        writeAccount(xml, QStringLiteral("DbtrAcct"), header_.iban);
        writeAgent(xml, QStringLiteral("DbtrAgt"), header_.bic);
        writeText(xml, QStringLiteral("ChrgBr"), QStringLiteral("SLEV"));
    }
}

bool SepaFile::copySpool(QSaveFile& target, QString& error)
{
    if (!spoolPieces_->writePiece() || !spool_->flush() || !spool_->seek(0)) {
        error = spool_->errorString();
        return false;
    }
    while (!spool_->atEnd()) {
        const QByteArray chunk = spool_->read(1 << 16);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            error = target.errorString();
            return false;
        }
    }
    return true;
}

SepaSummary SepaFile::finish()
{
    SepaSummary summary;
    summary.paymentsRefused = refused_;
    if (!initialised_ || finished_) {
        summary.error = QStringLiteral("not initialised");
        return summary;
    }
    finished_ = true;
    if (written_ == 0 || spoolFailed_) {
        if (spoolFailed_)
            summary.error = spool_->errorString();
        summary.paymentsRefused = refused_ + written_;
        spoolPieces_.reset();
        spool_.reset();
        return summary;
    }

    QSaveFile target(path_);
    if (!target.open(QIODevice::WriteOnly)) {
        summary.error = target.errorString();
        summary.paymentsRefused = refused_ + written_;
        return summary;
    }
    const bool debit = header_.kind == SepaKind::DirectDebit;
    QXmlStreamWriter xml(&target);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Document"));
    xml.writeDefaultNamespace(QStringLiteral("urn:iso:std:iso:20022:tech:xsd:") + schemaName(header_));
    xml.writeStartElement(debit ? QStringLiteral("CstmrDrctDbtInitn") : QStringLiteral("CstmrCdtTrfInitn"));
    writeGroupHeader(xml);
    writePaymentBlockStart(xml);
    // The writer has closed every tag it opened so far except the open elements, so the payments
    // go straight behind the block's header, each beginning with its own line feed.
    QString error;
    if (!copySpool(target, error)) {
        target.cancelWriting();
        summary.error = error;
        summary.paymentsRefused = refused_ + written_;
        return summary;
    }
    xml.writeEndElement(); // PmtInf
    xml.writeEndElement(); // root
    xml.writeEndElement(); // Document
    xml.writeEndDocument();
    if (xml.hasError() || !target.commit()) {
        summary.error = target.errorString();
        summary.paymentsRefused = refused_ + written_;
        return summary;
    }
    spoolPieces_.reset();
    spool_.reset();
    summary.fileWritten = true;
    summary.paymentsWritten = written_;
    summary.totalWritten = total_;
    return summary;
}

} // namespace zv::bank
