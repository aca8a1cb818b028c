#pragma once

#include "platform/ui/editing/record_editor.h"

#include <array>
#include <cstdint>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv
{

namespace ui
{
class BoundGrid;
}

// The fixed-asset editor "Anlagen": one asset of Anlagen_Tabelle at a time with its purchase data,
// method (linear, declining, low-value), depreciation account and a schedule of eleven yearly
// amounts with their special percentages, computed from the entries while the user adds or changes
// an asset; a stored asset is shown with its stored amounts. The grid below lists every asset in
// the order of the name or the number; a click on a row shows that asset.
class AnlagenInp : public ui::RecordEditor
{
  public:
    explicit AnlagenInp(QWidget* parent = nullptr);
    ~AnlagenInp() override;

    void WriteGrid();
    // Computes the schedule from the boxes (the button "neu berechnen").
    void CalcBetraege();

    // Boxes and controls, for tests; box numbers are the fields' positions.
    QLineEdit* Text1(int box) const;
    QAbstractButton* Check1(int box) const;  // 5, 32
    QAbstractButton* Option1(int box) const; // 6, 7
    QComboBox* Combo1() const;
    QLabel* Label1(int row) const { return jahre_.at(std::size_t(row)); }
    QLabel* Label2() const { return label2_; }
    QRadioButton* Option2(int order) const { return order == 0 ? sortName_ : sortNumber_; }
    QGroupBox* SortFrame() const { return sortFrame_; }
    QPushButton* CalcButton() const { return calcButton_; }
    ui::BoundGrid* sevgrid1() const { return grid_; }

  protected:
    std::optional<record::Refusal> checkFields() override;
    void beforeWrite(db::Database& db, bool adding) override;
    void prepareNewRow() override;
    void setFieldsEnabled(bool enabled) override;
    void showRow(const db::Recordset& row) override;
    void ClearDataFields() override;

  private:
    void buildFields();
    void buildLayout();
    void ladeKonten();
    void zeigeJahre(int ersteJahr);
    void sortiere();
    void zeigeAnlageDerZeile(int row);
    bool reagiert() const; // the user changes the boxes of an asset in hand
    void verlassen(int box);
    void geringwertigGeaendert(bool gesetzt);
    void methodeGewaehlt(int box);
    void setzeStill(QAbstractButton* knopf, bool gesetzt);

    std::array<QLabel*, 11> jahre_{};
    QLabel* label2_ = nullptr;
    QGroupBox* sortFrame_ = nullptr;
    QGroupBox* plan_ = nullptr;
    QRadioButton* sortName_ = nullptr;
    QRadioButton* sortNumber_ = nullptr;
    QPushButton* calcButton_ = nullptr;
    ui::BoundGrid* grid_ = nullptr;
    std::int32_t zaehler_ = 1; // the lowest number a new asset may take
    bool zeigt_ = false;       // the window fills its boxes itself: no reactions
};

} // namespace zv
