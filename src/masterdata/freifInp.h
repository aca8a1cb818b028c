#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace zv
{

// "Feldnamen ändern": the captions of the renameable customer fields in Freifeld_Tabelle1, edited in
// place row by row; an empty box is stored as "Leer" with its position counted from 1 and ":".
class freifInp : public QDialog
{
    Q_OBJECT

  public:
    explicit freifInp(QWidget* parent = nullptr);

    QLineEdit* Text1(int position) const { return boxen_.at(position); }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    void Speichern();

  private:
    QList<QLineEdit*> boxen_;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace zv
