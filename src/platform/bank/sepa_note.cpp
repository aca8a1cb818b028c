#include "platform/bank/sepa_note.h"

#include "platform/bank/sepa_text.h"
#include "platform/format/decimal.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <cstdint>
#include <cstdlib>

namespace zv::bank
{
namespace
{

struct NoteHeader {
    bool debit{false};
    QString schema;
    QString messageId;
    QString created;
    QString initiatingParty;
    QString holder;
    QString iban;
    QString bic;
    QString date;
    QString creditorId;
};

struct NotePayment {
    QString reference;
    QString amount;
    QString mandateId;
    QString name;
    QString iban;
    QString bic;
    QString purpose;
};

// 1.234,56 as the firm reads amounts.
QString germanAmount(const format::Decimal& amount)
{
    const std::int64_t cents = amount.rounded(2).raw() / (format::Decimal::Scale / 100);
    QString whole = QString::number(std::llabs(cents) / 100);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, u'.');
    return QStringLiteral("%1%2,%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString(), whole)
        .arg(std::llabs(cents) % 100, 2, 10, QLatin1Char('0'));
}

QString cell(const QString& text)
{
    return QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>");
}

QString germanDate(const QString& isoDate)
{
    const QDate date = QDate::fromString(isoDate.left(10), Qt::ISODate);
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : isoDate;
}

QString headLines(const NoteHeader& header, const QString& fileName)
{
    const QString title = QStringLiteral("Datenträger-Begleitzettel");
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src "
                                  "'none'; style-src 'unsafe-inline'\">\n");
    html += QStringLiteral("<title>%1</title>\n").arg(title);
    html += QStringLiteral(
        "<style>body{font-family:Verdana,sans-serif;font-size:10pt}table{border-collapse:collapse}"
        "td,th{border:1px solid #808080;padding:2px 6px;text-align:left}td.betrag,th.betrag{text-align:right}"
        "table.kopf td{border:none}</style>\n</head>\n<body>\n");
    html += QStringLiteral("<h1>%1</h1>\n").arg(title);
    html += QStringLiteral("<table class=\"kopf\">\n");
    const auto line = [&html](const QString& caption, const QString& value) {
        html += QStringLiteral("<tr><td>") + caption.toHtmlEscaped() + QStringLiteral("</td>") + cell(value) +
                QStringLiteral("</tr>\n");
    };
    line(QStringLiteral("Art:"),
         header.debit ? QStringLiteral("SEPA-Lastschrift") : QStringLiteral("SEPA-Überweisung"));
    line(QStringLiteral("Datei:"), fileName);
    line(QStringLiteral("Format:"), header.schema);
    line(QStringLiteral("Nachrichten-ID:"), header.messageId);
    line(QStringLiteral("Erstellt am:"), germanDate(header.created) + u' ' + header.created.mid(11, 8));
    line(header.debit ? QStringLiteral("Fälligkeit:") : QStringLiteral("Ausführung:"),
         germanDate(header.date));
    line(QStringLiteral("Zahlungsanweisender:"), header.initiatingParty);
    line(QStringLiteral("Kontoinhaber:"), header.holder);
    line(QStringLiteral("IBAN:"), header.iban);
    line(QStringLiteral("BIC:"), header.bic);
    if (header.debit)
        line(QStringLiteral("Gläubiger-ID:"), header.creditorId);
    html += QStringLiteral("</table>\n<table class=\"posten\">\n<tr><th>Referenz</th><th>");
    html += header.debit ? QStringLiteral("Zahlungspflichtiger") : QStringLiteral("Empfänger");
    html += QStringLiteral("</th><th>IBAN</th><th>BIC</th>");
    if (header.debit)
        html += QStringLiteral("<th>Mandat</th>");
    html += QStringLiteral("<th class=\"betrag\">Betrag EUR</th><th>Verwendungszweck</th></tr>\n");
    return html;
}

QString paymentLine(const NotePayment& payment, const format::Decimal& amount, bool debit)
{
    QString html = QStringLiteral("<tr>") + cell(payment.reference) + cell(payment.name) +
                   cell(payment.iban) + cell(payment.bic);
    if (debit)
        html += cell(payment.mandateId);
    html += QStringLiteral("<td class=\"betrag\">") + germanAmount(amount) + QStringLiteral("</td>") +
            cell(payment.purpose) + QStringLiteral("</tr>\n");
    return html;
}

QString closingLines(qint64 count, const format::Decimal& total)
{
    return QStringLiteral("</table>\n<p>Anzahl der Zahlungen: %1<br>\nSumme: %2 EUR</p>\n</body>\n</html>\n")
        .arg(count)
        .arg(germanAmount(total));
}

// Reads the file element by element and writes the note as it goes, so a file of any size needs
// no more memory than one payment.
class NoteWriter
{
  public:
    NoteWriter(QIODevice& input, QSaveFile& output, QString fileName)
        : xml_(&input), output_(output), fileName_(std::move(fileName))
    {
    }

    bool run()
    {
        while (!xml_.atEnd()) {
            switch (xml_.readNext()) {
            case QXmlStreamReader::StartElement:
                started();
                break;
            case QXmlStreamReader::EndElement:
                ended();
                break;
            case QXmlStreamReader::Characters:
                if (!xml_.isWhitespace())
                    text(xml_.text().toString());
                break;
            default:
                break;
            }
            if (failed_)
                return false;
        }
        if (xml_.hasError() || header_.schema.isEmpty())
            return false;
        if (!headWritten_)
            write(headLines(header_, fileName_));
        write(closingLines(count_, total_));
        return !failed_;
    }

  private:
    void started()
    {
        const QString name = xml_.name().toString();
        if (path_.isEmpty()) {
            const QString ns = xml_.namespaceUri().toString();
            header_.schema = ns.section(u':', -1);
        }
        path_.append(name);
        if (name == u"CstmrDrctDbtInitn")
            header_.debit = true;
        if (name == u"DrctDbtTxInf" || name == u"CdtTrfTxInf") {
            if (!headWritten_) {
                write(headLines(header_, fileName_));
                headWritten_ = true;
            }
            inPayment_ = true;
            payment_ = NotePayment();
        }
    }

    void ended()
    {
        const QString name = path_.takeLast();
        if (name == u"DrctDbtTxInf" || name == u"CdtTrfTxInf") {
            inPayment_ = false;
            const auto amount = parseSepaAmount(payment_.amount);
            if (!amount) {
                failed_ = true;
                return;
            }
            ++count_;
            total_ += *amount;
            write(paymentLine(payment_, *amount, header_.debit));
        }
    }

    QString parent() const { return path_.size() >= 2 ? path_.at(path_.size() - 2) : QString(); }

    void text(const QString& value)
    {
        const QString& name = path_.last();
        const bool bic = name == u"BIC" || name == u"BICFI";
        if (inPayment_) {
            if (name == u"EndToEndId")
                payment_.reference = value;
            else if (name == u"InstdAmt")
                payment_.amount = value;
            else if (name == u"MndtId")
                payment_.mandateId = value;
            else if (name == u"Nm" && (parent() == u"Cdtr" || parent() == u"Dbtr"))
                payment_.name = value;
            else if (name == u"IBAN")
                payment_.iban = value;
            else if (bic)
                payment_.bic = value;
            else if (name == u"Ustrd")
                payment_.purpose = value;
            return;
        }
        if (name == u"MsgId")
            header_.messageId = value;
        else if (name == u"CreDtTm")
            header_.created = value;
        else if (name == u"Nm" && parent() == u"InitgPty")
            header_.initiatingParty = value;
        else if (name == u"Nm" && (parent() == u"Cdtr" || parent() == u"Dbtr"))
            header_.holder = value;
        else if (name == u"IBAN")
            header_.iban = value;
        else if (bic)
            header_.bic = value;
        else if (name == u"ReqdColltnDt" || name == u"ReqdExctnDt" ||
                 (name == u"Dt" && parent() == u"ReqdExctnDt")) {
            header_.date = value;
        } else if (name == u"Id" && parent() == u"Othr") {
            header_.creditorId = value;
        }
    }

    void write(const QString& html)
    {
        const QByteArray bytes = html.toUtf8();
        if (output_.write(bytes) != bytes.size())
            failed_ = true;
    }

    QXmlStreamReader xml_;
    QSaveFile& output_;
    QString fileName_;
    QStringList path_;
    NoteHeader header_;
    NotePayment payment_;
    bool inPayment_{false};
    bool headWritten_{false};
    bool failed_{false};
    qint64 count_{0};
    format::Decimal total_;
};

} // namespace

bool writeSepaNote(const QString& sepaFilePath, const QString& notePath)
{
    QFile input(sepaFilePath);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    QSaveFile output(notePath);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    NoteWriter writer(input, output, QFileInfo(sepaFilePath).fileName());
    if (!writer.run()) {
        output.cancelWriting();
        return false;
    }
    return output.commit();
}

} // namespace zv::bank
