#pragma once

#include "settings/number_ranges.h"

#include <QDialog>
#include <array>

class QLineEdit;

namespace zv
{

// "Nummernkreise": the next number of quotes, order confirmations, delivery notes, invoices,
// customers, suppliers and supplier orders.
class ReNrInp : public QDialog
{
  public:
    explicit ReNrInp(QWidget* parent = nullptr);
    QLineEdit* text(int i) const { return text1_.at(std::size_t(i)); }
    void Speichern();

  private:
    std::array<QLineEdit*, 7> text1_{};
};

} // namespace zv
