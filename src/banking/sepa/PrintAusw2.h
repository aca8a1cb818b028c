#pragma once

#include <QDialog>

class QPushButton;

namespace zv::ui
{
class BoundGrid;
}

namespace zv::banking
{

// "Zu übernehmende Datensätze auswählen": the open invoices of the date range in a grid (invoice
// date, number, delivery term, customer number, address lines, gross total, payment date), several
// picked with Ctrl and the mouse; "Ü&bernehmen" takes the picked ones into the payment list.
class PrintAusw2 : public QDialog
{
  public:
    // The date range as yyyymmdd (empty: open end) and the purpose lines of the rows taken.
    PrintAusw2(QString datumVon, QString datumBis, QString zweck1, QString zweck2, QWidget* parent = nullptr);

    ui::BoundGrid* sevgrid1() const { return grid_; }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    void Refresh_Grid();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void uebernehmen();

    QString datumVon_, datumBis_, zweck1_, zweck2_;
    ui::BoundGrid* grid_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    bool gefuellt_ = false;
};

} // namespace zv::banking
