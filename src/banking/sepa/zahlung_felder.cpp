#include "banking/sepa/zahlung_felder.h"

#include "platform/runtime/runtime_error.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>

namespace zv::banking
{

BankAuswahlFeld::BankAuswahlFeld(int position, QString caption, QString emptyMessage, int maxLength)
    : RecordField(position, std::move(caption), std::move(emptyMessage)), combo_(new QComboBox())
{
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->lineEdit()->setMaxLength(maxLength);
}

BankAuswahlFeld::~BankAuswahlFeld()
{
    if (!combo_->parent())
        delete combo_;
}

QWidget* BankAuswahlFeld::widget() const
{
    return combo_;
}

void BankAuswahlFeld::clear()
{
    combo_->setCurrentIndex(-1);
    combo_->setEditText({});
}

void BankAuswahlFeld::show(const QVariant& stored)
{
    combo_->setCurrentIndex(-1);
    combo_->setEditText(stored.toString());
}

bool BankAuswahlFeld::isEmpty() const
{
    return combo_->currentText().isEmpty();
}

QVariant BankAuswahlFeld::value() const
{
    const QString text = combo_->currentText();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

DatumFeld::DatumFeld(int position, QString caption)
    : RecordField(position, std::move(caption), {}), edit_(new QLineEdit())
{
    edit_->setMaxLength(10);
}

DatumFeld::~DatumFeld()
{
    if (!edit_->parent())
        delete edit_;
}

QWidget* DatumFeld::widget() const
{
    return edit_;
}

void DatumFeld::clear()
{
    edit_->clear();
}

void DatumFeld::show(const QVariant& stored)
{
    const QDate datum = stored.toDate();
    edit_->setText(datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : stored.toString());
}

bool DatumFeld::isEmpty() const
{
    return edit_->text().trimmed().isEmpty();
}

QVariant DatumFeld::value() const
{
    const QString text = edit_->text().trimmed();
    if (text.isEmpty())
        return {};
    const QDate datum = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!datum.isValid())
        throw runtime::RuntimeError::standard(runtime::runtime_err::TypeMismatch);
    return datum;
}

} // namespace zv::banking
