#pragma once

#include "masterdata/kinds/masterdata_kind.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv
{

// What a sort choice offers and where it hands the choice back: the kind (its own sorts), the
// fixed orders and "Eigene" last, the global of the kind chosen and the five globals of the own
// sort's fields, whether the dialog takes the dialog colour, and the editor of the own sorts.
struct Sortierwahl {
    const MasterDataKind* kind = nullptr;
    QStringList optionen; // the last one is the own sort
    int* art = nullptr;
    std::array<QString*, 5> felder{};
    bool dialogfarbe = true;
    void (*eigeneSortierungen)(QWidget* parent) = nullptr; // shows the own-sort editor
};

// The sort choice "Sortieren nach...": the fixed orders or an own order of the kind's sort table.
// "&Sortieren" sets the kind chosen, for the own sort its five field names, and Dialog_Ergebnis 1;
// "&Abbrechen" sets Dialog_Ergebnis 0. "Neue Sortierung" opens the own-sort editor and reads the
// list again.
class SortAusw : public QDialog
{
    Q_OBJECT

  public:
    // The customers': name, town, customer number or own (Sortierung_Kunden, Sortfeld_Kunden1..5).
    explicit SortAusw(QWidget* parent = nullptr);

    QRadioButton* Option1(int i) const { return option1_.at(std::size_t(i)); }
    QListWidget* List1() const { return list1_; }
    QLineEdit* Text1(int i) const { return text1_.at(std::size_t(i)); }
    QPushButton* SortButton() const { return sortButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* Command1() const { return command1_; }

  protected:
    SortAusw(Sortierwahl wahl, QWidget* parent);

  private:
    void ladeListe();
    void eintragGewaehlt(int row);
    void zeigeFelder(const QStringList& namen);
    int eigene() const { return int(option1_.size()) - 1; }

    Sortierwahl wahl_;
    std::vector<QRadioButton*> option1_;
    QListWidget* list1_ = nullptr;
    std::array<QLineEdit*, 5> text1_{};
    QPushButton* sortButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* command1_ = nullptr;
};

// The employees': name, employee number or own (Sortierung_Mitarbeiter, Sortfeld_Mitarbeiter1..5);
// the dialog keeps its own colour.
class Verk_SortAusw : public SortAusw
{
    Q_OBJECT

  public:
    explicit Verk_SortAusw(QWidget* parent = nullptr);
};

} // namespace zv
