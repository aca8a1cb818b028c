#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

namespace zv::db
{
class Database;
}

namespace zv::kasse
{

class Buchungsmaske;

// "Datensatz ändern": one stored booking of the open year in the booking boxes, saved in place
// (it keeps its Ident_Nr) or left as it was.
class EditForm : public QDialog
{
    Q_OBJECT

  public:
    // The booking `identNr` of the year file `jahr` (business year `kassenjahr`).
    EditForm(db::Database& jahr, int kassenjahr, std::int32_t identNr, QWidget* parent = nullptr);

    Buchungsmaske* maske() const { return maske_; }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    void speichern();

    db::Database& jahr_;
    int kassenjahr_;
    std::int32_t identNr_;
    Buchungsmaske* maske_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// Shows the editor modally on the booking; true when it was saved.
bool bearbeiteBuchung(QWidget* parent, db::Database& jahr, int kassenjahr, std::int32_t identNr);

} // namespace zv::kasse
