#pragma once

#include "masterdata/form/stammdatenueberblick.h"

class QCheckBox;

namespace zv
{

// "Alle Artikel...": every article in the order Sortfolge_Artikel, without a current row. A double
// click on a marked row with a number chooses it; on a row without a number it closes without a
// choice. The tick box pins number and description at the left.
class ListArtikel : public Stammdatenueberblick
{
    Q_OBJECT

  public:
    explicit ListArtikel(QWidget* parent = nullptr);

    QCheckBox* Check1() const { return check1_; }
    QPushButton* BackButton() const { return Command1(); }

  protected:
    void richteSpaltenEin() override;
    void doppelklick(int row) override;

  private:
    QCheckBox* check1_ = nullptr;
};

} // namespace zv
