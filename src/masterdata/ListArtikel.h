#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace zv::ui
{
class BoundGrid;
}

namespace zv
{

// "Alle Artikel...": every article in the order Sortfolge_Artikel. A double click on a marked row
// with a number sets Auswahl_Nummer to it and Dialog_Ergebnis to 1 and closes; "&Zurück" closes
// without a choice. The tick box pins number and description at the left.
class ListArtikel : public QDialog
{
    Q_OBJECT

  public:
    explicit ListArtikel(QWidget* parent = nullptr);

    ui::BoundGrid* sevgrid1() const { return grid_; }
    QCheckBox* Check1() const { return check1_; }
    QPushButton* BackButton() const { return backButton_; }

    void Refresh_Grid();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void waehlen();

    bool aktiviert_ = false;
    ui::BoundGrid* grid_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* backButton_ = nullptr;
};

} // namespace zv
