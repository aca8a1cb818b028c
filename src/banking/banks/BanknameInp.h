#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace zv::banking
{

// "Banknamen eingeben": the firm's five bank connections in a grid of five rows (bank 1 to 5) of
// bank name, BIC and IBAN. Save replaces the stored row and closes; a save that fails says why and
// leaves the window open with what was typed, the stored row untouched. Cancel writes nothing.
class BanknameInp : public QDialog
{
  public:
    explicit BanknameInp(QWidget* parent = nullptr);

    // The box of the field at position i (0 to 14).
    QLineEdit* Text1(int i) const { return text1_.at(std::size_t(i)); }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void laden();
    void speichern();

    std::array<QLineEdit*, 15> text1_{};
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace zv::banking
