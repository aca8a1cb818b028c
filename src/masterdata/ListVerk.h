#pragma once

#include <QDialog>

class QPushButton;

namespace zv
{

namespace ui
{
class BoundGrid;
}

// The employee overview "Alle Mitarbeiter/Verkäufer...": every employee in a bound grid, always by
// name, first name, town and street. A double click on a row hands that employee's number back in
// Auswahl_Nummer with Dialog_Ergebnis 1, whatever order the user dragged the columns into;
// "&Zurück" chooses nothing. The grid is read once, at the first showing.
class ListVerk : public QDialog
{
    Q_OBJECT

  public:
    explicit ListVerk(QWidget* parent = nullptr);

    ui::BoundGrid* sevgrid1() const { return grid_; }
    QPushButton* Command1() const { return command1_; }
    void Refresh_Grid();
    void Zeile_Gewaehlt(int row);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    ui::BoundGrid* grid_ = nullptr;
    QPushButton* command1_ = nullptr;
    bool geladen_ = false;
};

} // namespace zv
