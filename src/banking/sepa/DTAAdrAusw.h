#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::banking
{

// "Datensätze auswählen": which open invoices go into the payment list: all of an invoice-date
// range, those picked by hand in PrintAusw2, or those of one delivery term; with the two purpose
// lines of every row taken. "&Weiter" runs the takeover and closes.
class DTAAdrAusw : public QDialog
{
  public:
    explicit DTAAdrAusw(QWidget* parent = nullptr);

    QRadioButton* Option1(int index) const { return option1_.at(std::size_t(index)); }
    QComboBox* Combo2() const { return combo2_; }
    QLineEdit* Text1(int index) const { return text1_.at(std::size_t(index)); }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void weiter();

    std::array<QRadioButton*, 3> option1_{};
    std::array<QLineEdit*, 4> text1_{};
    QComboBox* combo2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

} // namespace zv::banking
