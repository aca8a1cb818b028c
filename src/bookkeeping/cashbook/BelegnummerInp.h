#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zv::kasse
{

// "Belegnummer eingeben": the voucher number the cash book offers next, saved into
// Belegnummer_Tabelle.
class BelegnummerInp : public QDialog
{
    Q_OBJECT

  public:
    explicit BelegnummerInp(QWidget* parent = nullptr);

    QLineEdit* Text1() const { return text1_; }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    QLineEdit* text1_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace zv::kasse
