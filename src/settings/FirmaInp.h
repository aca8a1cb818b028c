#pragma once

#include "settings/firm_data.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zv
{

// "Firmendaten": the one row of Firmendaten_Tabelle with every box open at once; Save replaces the
// row and closes, Cancel (or any other close) writes nothing.
class FirmaInp : public QDialog
{
  public:
    explicit FirmaInp(QWidget* parent = nullptr);

    // The box of a text position (0 to 24 and 27) or the list of an account position (25, 26).
    QLineEdit* text(int position) const { return text1_.at(std::size_t(position)); }
    QComboBox* konto(int position) const { return combo1_.at(std::size_t(position)); }
    QPushButton* saveButton() const { return saveButton_; }
    void Speichern();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void laden();
    std::array<QLineEdit*, Firmendaten_Felder> text1_{};
    std::array<QComboBox*, Firmendaten_Felder> combo1_{};
    QPushButton* saveButton_ = nullptr;
};

} // namespace zv
