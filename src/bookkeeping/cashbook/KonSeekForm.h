#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zv::kasse
{

// "Suchdaten eingeben": one or two rows of field, operator and value, joined by "and" or "or". The
// condition is built when "&Suchen" is pressed; a dialog cancelled, closed by its frame or whose
// condition cannot be built hands back nothing.
class KonSeekForm : public QDialog
{
    Q_OBJECT

  public:
    explicit KonSeekForm(QWidget* parent = nullptr);

    // The condition for the cash book's search, or nothing for a cancel.
    const std::optional<QString>& Such_Kriterium() const { return kriterium_; }

    QComboBox* cFeldname(int reihe) const { return felder_.at(std::size_t(reihe)); }
    QComboBox* cOperator(int reihe) const { return operatoren_.at(std::size_t(reihe)); }
    QLineEdit* cEdit(int reihe) const { return werte_.at(std::size_t(reihe)); }
    QComboBox* Combo1() const { return verknuepfung_; }
    QPushButton* FilterButton() const { return filterButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    void suchen();

    std::array<QComboBox*, 2> felder_{};
    std::array<QComboBox*, 2> operatoren_{};
    std::array<QLineEdit*, 2> werte_{};
    QComboBox* verknuepfung_ = nullptr;
    QPushButton* filterButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::optional<QString> kriterium_;
};

// Shows the dialog modally; the condition, or nothing when the search is not to run.
std::optional<QString> frageSuchKriterium(QWidget* parent);

} // namespace zv::kasse
