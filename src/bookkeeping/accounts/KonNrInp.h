#pragma once

#include "platform/ui/editing/record_editor.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace zv
{

namespace ui
{
class BoundGrid;
}

namespace konten
{
class KontoArtFeld;
}

// The chart-of-accounts editor "Konten eingeben": one account of Konten_Tabelle at a time (number,
// name, VAT row, booking text, private and non-deductible percentages, kind, ten category names),
// browsed in the order of the number or the name, added one after the other, changed and deleted;
// the grid below lists every account in the same order, and a click on a row shows that account.
class KonNrInp : public ui::RecordEditor
{
  public:
    explicit KonNrInp(QWidget* parent = nullptr);
    ~KonNrInp() override;

    // Rebuilds the grid from the table in the chosen order; no row is current afterwards.
    void WriteGrid();

    // Boxes and controls, for tests.
    QLineEdit* Text1(int box) const; // 0, 1, 3 .. 15
    QComboBox* Combo1() const;
    QRadioButton* Option1(int kind) const;
    QRadioButton* Option2(int order) const { return order == 0 ? sortName_ : sortNumber_; }
    QGroupBox* SortFrame() const { return sortFrame_; }
    ui::BoundGrid* sevgrid1() const { return grid_; }

  protected:
    std::optional<record::Refusal> checkFields() override;
    void prepareNewRow() override;
    void setFieldsEnabled(bool enabled) override;

  private:
    void buildLayout();
    void sortiere();
    void zeigeKontoDerZeile(int row);
    void prozentVerlassen(QLineEdit* box);

    konten::KontoArtFeld* art_ = nullptr;
    QGroupBox* sortFrame_ = nullptr;
    QRadioButton* sortName_ = nullptr;
    QRadioButton* sortNumber_ = nullptr;
    ui::BoundGrid* grid_ = nullptr;
};

} // namespace zv
