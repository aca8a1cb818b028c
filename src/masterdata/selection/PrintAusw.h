#pragma once

#include "masterdata/selection/druckmarkierung.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace zv
{
namespace ui
{
class BoundGrid;
}

// The marking grid of a master table: its rows narrowed by Druck_Filter (a condition of the
// database engine, run through the condition parser) and ordered by Druck_Sortierung (no order when
// it is empty), several
// chosen with Ctrl or Shift held. "&Weiter" marks exactly the chosen rows (Statist1), sets
// Dialog_Ergebnis to 1 and closes; "&Abbrechen" closes and changes nothing.
class Markierraster : public QDialog
{
    Q_OBJECT

  public:
    Markierraster(const MasterDataKind& art, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    ui::BoundGrid* sevgrid1 = nullptr;
    QPushButton* PrintButton = nullptr;  // "&Weiter"
    QPushButton* CancelButton = nullptr; // "&Abbrechen"

    // Fills the grid; a filter or sort the database refuses shows the error box and leaves it empty.
    void Refresh_Grid();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void markieren();

    const MasterDataKind& art_;
    bool gefuellt_ = false;
};

// The customers' marking grid "Datensätze auswählen".
class PrintAusw3 : public Markierraster
{
    Q_OBJECT
  public:
    explicit PrintAusw3(QWidget* parent = nullptr);
};

// The articles' marking grid "Artikel auswählen": every article in the article window's order.
class PrintAusw4 : public Markierraster
{
    Q_OBJECT
  public:
    explicit PrintAusw4(QWidget* parent = nullptr);
};

// The suppliers' marking grid "Lieferanten auswählen".
class PrintAusw5 : public Markierraster
{
    Q_OBJECT
  public:
    explicit PrintAusw5(QWidget* parent = nullptr);
};

// The employees' marking grid "Mitarbeiter/Verkäufer auswählen".
class PrintAusw6 : public Markierraster
{
    Q_OBJECT
  public:
    explicit PrintAusw6(QWidget* parent = nullptr);
};

} // namespace zv
