#pragma once

#include <QDialog>
#include <array>

class QComboBox;
class QPushButton;

namespace zv
{

// "Artikel sortieren nach...": up to five fields of the articles. At its load it reads "ASort.cnf"
// into Sortfolge_Artikel; its sort button needs the first field, builds Sortfolge_Artikel from the
// bracketed names of the chosen fields, writes it to "ASort.cnf" and closes; cancel closes without
// writing. It leaves Dialog_Ergebnis alone: its caller reads Sortfolge_Artikel in either case.
class ArtikelSortAusw : public QDialog
{
    Q_OBJECT

  public:
    explicit ArtikelSortAusw(QWidget* parent = nullptr);

    QComboBox* Combo1(int i) const { return combo1_.at(std::size_t(i)); }
    QPushButton* SortButton() const { return sortButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    void sortieren();

    std::array<QComboBox*, 5> combo1_{};
    QPushButton* sortButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace zv
