#pragma once

#include "masterdata/selection/row_selection.h"

#include "letters/editor/seiten_auswahl.h"
#include "masterdata/prints/druckauswahl_listen.h"

#include <QDialog>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::briefe
{

class SeitenFelder;

// What the serial-letter dialog hands to the run: the customers (filtered or marked) in their order,
// and the pages and copies of every letter.
struct Serienwahl {
    RowSelection auswahl;
    Seitenwahl seiten;
};

// "Auswahl Sortierung/Filter für Serienbriefe": the order of the letters (two fixed orders or a
// stored one), the customers (all, a stored filter, or the customers marked in the marking grid),
// the pages and the copies.
class BriefAusw : public QDialog
{
    Q_OBJECT

  public:
    BriefAusw(int seitenzahl, QWidget* parent = nullptr);

    QRadioButton* SortOption(int i) const { return sortOption_[i]; }
    QListWidget* SortList() const { return sortList_; }
    QLabel* SortBeschreibungLabel() const { return sortLabel_; }
    QPushButton* Command1() const { return command1_; }
    QRadioButton* FilterOption() const { return filterOption_; }
    QListWidget* FilterList1() const { return filterList_; }
    QLabel* FilterBeschreibungLabel() const { return filterLabel_; }
    QPushButton* Command2() const { return command2_; }
    QRadioButton* Option1(int i) const { return option1_[i]; }
    SeitenFelder* felder() const { return felder_; }
    QPushButton* PrintButton() const { return printButton_; }
    QPushButton* EndButton() const { return endButton_; }

    // The choice after "&Drucken"; nothing after "&Beenden" or the close box.
    const std::optional<Serienwahl>& wahl() const { return wahl_; }

  private:
    void ladeSortierungen();
    void ladeFilter();
    void sortOptionGewaehlt(int i);
    void drucken();
    std::optional<QString> sortierung();

    std::vector<Druckreihenfolge> sortierungen_;
    std::vector<Druckfilter> filter_;
    QRadioButton* sortOption_[2] = {};
    QListWidget* sortList_ = nullptr;
    QLabel* sortLabel_ = nullptr;
    QPushButton* command1_ = nullptr;
    QRadioButton* filterOption_ = nullptr;
    QListWidget* filterList_ = nullptr;
    QLabel* filterLabel_ = nullptr;
    QPushButton* command2_ = nullptr;
    QRadioButton* option1_[2] = {};
    SeitenFelder* felder_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
    std::optional<Serienwahl> wahl_;
};

} // namespace zv::briefe
