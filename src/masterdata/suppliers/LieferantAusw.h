#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <utility>

class QPushButton;

namespace zv::ui
{
class BoundGrid;
}

namespace zv
{

// "Lieferant auswählen": the suppliers whose name begins with the letter of the button pressed last
// ("A" at the start), ordered by name. Taking a row (double click or "Ü&bernehmen") closes the
// window with the supplier's number and name as gewaehlt(); the article window writes them into
// the supplier block that Dialog_Ergebnis names (0 the first, any other value the second). Cancel
// sets Dialog_Ergebnis to 0; closing by the frame chooses nothing and leaves it.
class LieferantAusw : public QDialog
{
    Q_OBJECT

  public:
    explicit LieferantAusw(QWidget* parent = nullptr);

    // The letters of the buttons, in their order.
    static const QString& Buchstaben();
    QPushButton* Command1(int index) const;
    ui::BoundGrid* sevgrid1() const { return grid_; }
    QPushButton* EndButton() const { return endButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    // The supplier taken: its number and name.
    const std::optional<std::pair<QString, QString>>& gewaehlt() const { return gewaehlt_; }

    void Refresh_Grid();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void uebernehmen();

    int buchstabe_ = 0;
    int aktivierungen_ = 0;
    ui::BoundGrid* grid_ = nullptr;
    QPushButton* endButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::optional<std::pair<QString, QString>> gewaehlt_;
};

} // namespace zv
