#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv
{

// The customer sort choice "Sortieren nach...": three fixed orders or an own order of Sort_Tabelle.
// "&Sortieren" sets Sortierung_Kunden (0..3), for 3 Sortfeld_Kunden1..5, and Dialog_Ergebnis 1;
// "&Abbrechen" sets Dialog_Ergebnis 0.
class SortAusw : public QDialog
{
    Q_OBJECT

  public:
    explicit SortAusw(QWidget* parent = nullptr);

    QRadioButton* Option1(int i) const { return option1_.at(std::size_t(i)); }
    QListWidget* List1() const { return list1_; }
    QLineEdit* Text1(int i) const { return text1_.at(std::size_t(i)); }
    QPushButton* SortButton() const { return sortButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* Command1() const { return command1_; }

  private:
    void ladeListe();
    void eintragGewaehlt(int row);
    void zeigeFelder(const QStringList& namen);

    std::array<QRadioButton*, 4> option1_{};
    QListWidget* list1_ = nullptr;
    std::array<QLineEdit*, 5> text1_{};
    QPushButton* sortButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* command1_ = nullptr;
};

} // namespace zv
