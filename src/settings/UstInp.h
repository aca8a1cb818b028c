#pragma once

#include "settings/vat_rates.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zv
{

// "Steuersätze eingeben": the ten VAT rates, one row per VAT index; rows (0) and (1) are fixed.
// Save checks every row and replaces the table by ten rows in one step; Cancel writes nothing.
class UstInp : public QDialog
{
  public:
    explicit UstInp(QWidget* parent = nullptr);

    QLineEdit* bezeichnung(int zeile) const { return bezeichnung_.at(zeile); }
    QLineEdit* kurzbezeichnung(int zeile) const { return kurzbezeichnung_.at(zeile); }
    QLineEdit* steuersatz(int zeile) const;
    QCheckBox* inHundert(int zeile) const { return inHundert_.at(zeile); }
    QPushButton* saveButton() const { return saveButton_; }

    void Speichern();

  private:
    void laden();
    UstZeilen eingaben() const;

    std::array<QLineEdit*, 10> bezeichnung_{};
    std::array<QLineEdit*, 10> kurzbezeichnung_{};
    std::array<QLineEdit*, 10> steuersatz_{};
    std::array<QCheckBox*, 10> inHundert_{};
    QPushButton* saveButton_ = nullptr;
};

} // namespace zv
