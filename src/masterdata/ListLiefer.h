#pragma once

#include <QDialog>

class QPushButton;

namespace zv
{

namespace ui
{
class BoundGrid;
}

// The supplier overview "Alle Lieferanten...": every supplier in a bound grid in the supplier
// window's order (Sortfolge_Lieferanten). A double click on a row hands its supplier number back in
// Auswahl_Nummer with Dialog_Ergebnis 1; "&Zurück" chooses nothing. The grid is read once, at the
// first showing.
class ListLiefer : public QDialog
{
    Q_OBJECT

  public:
    explicit ListLiefer(QWidget* parent = nullptr);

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
