#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QPushButton;

namespace zv
{

// The supplier sort choice "Lieferanten sortieren nach...": up to five sort fields of
// Lieferanten_Tabelle. "&Sortieren" sets Sortfolge_Lieferanten ("[Ort],[Plz]") and keeps it in
// "LSort.cnf"; "&Abbrechen" writes nothing. On opening it reads "LSort.cnf" as the supplier window
// does.
class LieferantSortAusw : public QDialog
{
    Q_OBJECT

  public:
    explicit LieferantSortAusw(QWidget* parent = nullptr);

    QComboBox* Combo1(int i) const { return combo1_.at(std::size_t(i)); } // 0..4
    QPushButton* SortButton() const { return sortButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

    void Sortieren();

  private:
    std::array<QComboBox*, 5> combo1_{};
    QPushButton* sortButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace zv
