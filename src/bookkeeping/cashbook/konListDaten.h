#pragma once

#include <QDialog>
#include <QString>
#include <QVariantList>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

namespace zv::db
{
class Database;
}

namespace zv::ui
{
class BoundGrid;
}

namespace zv::kasse
{

// "Kontobewegungen": the bookings of the open year in a grid, of one place or all, sorted by two
// fields; a booking is edited by a double click (and selected again afterwards) or deleted.
class konListDaten : public QDialog
{
    Q_OBJECT

  public:
    konListDaten(db::Database& jahr, int kassenjahr, QWidget* parent = nullptr);

    // The grid again from the statement applied last (place and sort fields), no row current.
    void RefreshDaten();
    // The statement from the place and the sort fields shown, then the grid again.
    void wendeAuswahlAn();
    // The booking of the selected row deleted after the question.
    void Del_Datensatz();
    // The booking of a row in the editor, then the grid again on the same booking.
    void bearbeite(int zeile);

    // The Ident_Nr of a grid row.
    std::int32_t identNr(int zeile) const;

    ui::BoundGrid* sevgrid1() const { return grid_; }
    QComboBox* Combo1() const { return ort_; }
    QComboBox* Combo2(int i) const { return i == 0 ? sort1_ : sort2_; }
    QPushButton* SortButton() const { return sortButton_; }
    QPushButton* Command2() const { return loeschButton_; }
    QPushButton* Command1() const { return zurueckButton_; }
    // The statement's place filter and order as applied last.
    const QString& ortFilter() const { return filter_; }
    const QString& sortierung() const { return sortierung_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void formatiereSpalten();
    // The values that place a booking in the list (its place and the fields of the order chosen);
    // none when the booking is gone or a header's sort orders the list.
    QVariantList platzWerte(std::int32_t ident) const;

    db::Database& jahr_;
    int kassenjahr_;
    ui::BoundGrid* grid_ = nullptr;
    QComboBox* ort_ = nullptr;
    QComboBox* sort1_ = nullptr;
    QComboBox* sort2_ = nullptr;
    QPushButton* sortButton_ = nullptr;
    QPushButton* loeschButton_ = nullptr;
    QPushButton* zurueckButton_ = nullptr;
    QString filter_;
    QString sortierung_;
};

// Shows the list modally over the year.
void zeigeKontobewegungen(QWidget* parent, db::Database& jahr, int kassenjahr);

} // namespace zv::kasse
