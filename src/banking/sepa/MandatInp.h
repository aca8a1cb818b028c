#pragma once

#include "platform/ui/editing/record_editor.h"

class QLineEdit;

namespace zv::banking
{

// "Lastschrift-Mandate eingeben": the SEPA direct-debit mandate each debtor signed, one per customer
// number (Mandat_Tabelle): the mandate reference as signed (at most 35 characters of the SEPA id set)
// and the day of the signature. The takeover of open invoices brings them into the payment rows.
class MandatInp : public ui::RecordEditor
{
  public:
    explicit MandatInp(QWidget* parent = nullptr);
    QLineEdit* Text1(int box) const;

  protected:
    std::optional<record::Refusal> checkFields() override;
};

} // namespace zv::banking
