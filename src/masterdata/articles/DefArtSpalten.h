#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv
{

// "Eingabe der Spaltenbreite für die Artikelauswahl": the twelve column widths of the article
// pickers (twips, digits only, at most four), saved as the twelve rows of Artikel_Spalten_Tabelle
// in one transaction; cancel writes nothing. It hands back nothing but the table.
class DefArtSpalten : public QDialog
{
    Q_OBJECT

  public:
    explicit DefArtSpalten(QWidget* parent = nullptr);

    QLineEdit* Text1(int i) const { return text1_.at(std::size_t(i)); }
    QLabel* Label(int i) const { return labels_.at(std::size_t(i)); }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    std::array<QLineEdit*, 12> text1_{};
    std::array<QLabel*, 12> labels_{};
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace zv
