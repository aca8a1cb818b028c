#pragma once

#include <QDialog>

class QLineEdit;

namespace zv
{

// "Nachkomma-Stellen": the decimal places of quantities and prices.
class NachkommaInp : public QDialog
{
  public:
    explicit NachkommaInp(QWidget* parent = nullptr);
    QLineEdit* menge() const { return menge_; }
    QLineEdit* preis() const { return preis_; }
    void Speichern();

  private:
    QLineEdit* menge_ = nullptr;
    QLineEdit* preis_ = nullptr;
};

} // namespace zv
