#pragma once

#include "platform/ui/editing/record_editor.h"

class QComboBox;
class QLineEdit;

namespace zv
{

// "Umsatzsteuergruppen eingeben": the VAT groups of UstGruppe_Tabelle with their dated two rates.
// Renaming a group in edit mode renames it in every article, in the transaction of the write.
class UstGruppe : public ui::RecordEditor
{
  public:
    explicit UstGruppe(QWidget* parent = nullptr);

    QLineEdit* name() const { return text(0); }
    QLineEdit* bisDatum() const { return text(1); }
    QComboBox* bisSteuersatz() const { return liste(2); }
    QLineEdit* abDatum() const { return text(3); }
    QComboBox* abSteuersatz() const { return liste(4); }

  protected:
    std::optional<record::Refusal> checkFields() override;
    void copyFieldsToRow(db::Recordset& row) override;
    void afterWrite() override;
    void prepareNewRow() override;
    void beforeEdit() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* text(int n) const;
    QComboBox* liste(int n) const;

    QString alterName_;
    QString neuerName_;
};

} // namespace zv
