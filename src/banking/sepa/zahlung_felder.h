#pragma once

#include "platform/ui/editing/record_editor_fields.h"

class QComboBox;
class QLineEdit;

// Entry fields of the payment list beyond the plain text fields of the record editor.
namespace zv::banking
{

// A bank name typed or chosen from a list (the firm's banks): the text is stored as typed, at most
// `maxLength` characters, an empty text as Null.
class BankAuswahlFeld : public ui::RecordField
{
  public:
    BankAuswahlFeld(int position, QString caption, QString emptyMessage, int maxLength);
    ~BankAuswahlFeld() override;
    QWidget* widget() const override;
    QComboBox* combo() const { return combo_; }
    void clear() override;
    void show(const QVariant& stored) override;
    bool isEmpty() const override;
    QVariant value() const override;

  private:
    QComboBox* combo_;
};

// A date typed as "dd.mm.yyyy" and stored as a date; an empty box as Null.
class DatumFeld : public ui::RecordField
{
  public:
    DatumFeld(int position, QString caption);
    ~DatumFeld() override;
    QWidget* widget() const override;
    QLineEdit* edit() const { return edit_; }
    void clear() override;
    void show(const QVariant& stored) override;
    bool isEmpty() const override;
    QVariant value() const override; // ConversionError 13 for a text that is no date

  private:
    QLineEdit* edit_;
};

} // namespace zv::banking
