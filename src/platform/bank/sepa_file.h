#pragma once

#include "platform/format/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QSaveFile>
#include <QString>
#include <QTemporaryFile>
#include <QXmlStreamWriter>
#include <memory>

// A SEPA file of one kind: credit transfers (pain.001) or direct debits (pain.008), one payment
// block from the firm's account, written as the kit's file operations did: init with the header,
// one addPayment per payment, finish.
//
// Payments stream into a spool file beside the target; finish writes the group header with the
// number of payments and the control sum (the exact sum of the amounts written), copies the
// payments behind it and replaces the target in one rename. Until then an older file of the same
// name stays as it was; a file without any payment is not written at all, and a writer destroyed
// before finish leaves nothing behind.
namespace zv::bank
{

class PieceBuffer;

enum class SepaKind {
    DirectDebit,    // "L": SEPA-LST.XML
    CreditTransfer, // "G": SEPA-UEB.XML
};

enum class SepaFormat {
    Current, // pain.001.001.09 and pain.008.001.08
    Dk2009,  // pain.001.001.03 and pain.008.001.02, for banks that still want them
};

// The list index of "Lastschrift-Art:".
enum class DebitKind {
    Basis = 0,     // "Basis-Lastschrift": CORE
    Firmen = 1,    // "Firmen-Lastschrift": B2B
    BasisCor1 = 2, // "Basis-Lastschrift COR1": CORE, which replaced COR1 in Germany
};

// The results of init and addPayment, the codes the callers show messages for.
namespace sepaResult
{
inline constexpr int Accepted = 0;
inline constexpr int BadIban = 301;
inline constexpr int BadBic = 302;
inline constexpr int NoHolderName = 303;
inline constexpr int NoPartyName = 304;
inline constexpr int BadAmount = 306;
inline constexpr int BadCreditorId = 307;
inline constexpr int NoPurpose = 308;
inline constexpr int NoMandate = 309;
inline constexpr int NotInitialised = 310;
inline constexpr int WriteFailed = 311;
} // namespace sepaResult

struct SepaHeader {
    SepaKind kind{SepaKind::CreditTransfer};
    SepaFormat format{SepaFormat::Current};
    QString initiatingParty;
    QString accountHolder; // the firm: debtor of transfers, creditor of direct debits
    QString iban;
    QString bic;
    QString collectorReference; // the payment block's id; the message id when empty
    QDate executionDate;        // the creation day when not valid
    DebitKind debitKind{DebitKind::Basis};
    QString creditorId;     // direct debits only
    QDateTime creationTime; // now when not valid
};

struct SepaPayment {
    format::Decimal amount;
    QString name; // payee of a transfer, debtor of a direct debit
    QString iban;
    QString bic;
    QString purpose;
    QString reference;     // the end-to-end id
    QString mandateId;     // direct debits: the mandate the debtor signed, at most 35 characters
    QDate mandateSignedOn; // direct debits: its signature date
};

struct SepaSummary {
    bool fileWritten{false};
    qint64 paymentsWritten{0};
    qint64 paymentsRefused{0};
    format::Decimal totalWritten;
    QString error; // why the file could not be written, empty otherwise
};

class SepaFile
{
  public:
    explicit SepaFile(QString path);
    ~SepaFile();
    SepaFile(const SepaFile&) = delete;
    SepaFile& operator=(const SepaFile&) = delete;

    // Checks and keeps the header; a result other than Accepted leaves the writer unusable.
    int init(const SepaHeader& header);
    // Checks the payment and writes it, or refuses it with its result.
    int addPayment(const SepaPayment& payment);
    // Writes the file when at least one payment was written. Once only.
    SepaSummary finish();

    QString messageId() const { return messageId_; }

  private:
    void writeGroupHeader(QXmlStreamWriter& xml) const;
    void writePaymentBlockStart(QXmlStreamWriter& xml) const;
    void writeAgent(QXmlStreamWriter& xml, const QString& element, const QString& bic) const;
    bool copySpool(QSaveFile& target, QString& error);

    QString path_;
    SepaHeader header_;
    QString messageId_;
    bool initialised_{false};
    bool finished_{false};
    std::unique_ptr<QTemporaryFile> spool_;
    std::unique_ptr<PieceBuffer> spoolPieces_; // in front of spool_
    bool spoolFailed_{false};
    QByteArray paymentBytes_; // the XML of the payment in hand
    qint64 written_{0};
    qint64 refused_{0};
    format::Decimal total_;
};

} // namespace zv::bank
