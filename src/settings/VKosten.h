#pragma once

#include "platform/ui/editing/record_editor.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace zv
{

// "Nebenkosten": the extra-cost presets of Versandkosten_Tabelle (description, VAT rate, amount),
// at most 20, browsed by description; a preset is added or deleted, never changed.
class VKosten : public ui::RecordEditor
{
  public:
    explicit VKosten(QWidget* parent = nullptr);

    QLineEdit* bezeichnung() const;
    QComboBox* steuersatzListe() const;
    QLineEdit* steuersatzIndex() const { return text2_; }
    QLineEdit* betrag() const;
    QLabel* waehrung() const { return label2_; }

  public:
    void ClearDataFields() override;

  protected:
    void showRow(const db::Recordset& row) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::optional<record::Refusal> checkFields() override;

  private:
    QLineEdit* text2_ = nullptr;
    QLabel* label2_ = nullptr;
};

} // namespace zv
