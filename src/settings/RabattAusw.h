#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QRadioButton;

namespace zv
{

// "Rabatt auswählen": no discount or one of the customer's discounts (Kunden_Rabatt1 to 3); the
// choice goes to Auswahl_Rabatt ("0" for none). It empties Auswahl_Rabatt when it opens, so closing
// it by its frame hands back the empty text, which its openers take as no discount.
class RabattAusw : public QDialog
{
  public:
    explicit RabattAusw(QWidget* parent = nullptr);
    QRadioButton* option(int i) const { return option1_.at(std::size_t(i)); }
    void Weiter();

  private:
    std::array<QRadioButton*, 4> option1_{};
};

} // namespace zv
