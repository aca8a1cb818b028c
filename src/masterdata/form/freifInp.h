#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>
#include <vector>

class QLineEdit;
class QPushButton;

namespace zv
{

// "Feldnamen ändern": one caption box (at most 12 characters) per renameable field of a caption
// table, beside the field's name; "&Speichern" stores the captions and closes, "&Abbrechen" closes.
// The window reads its table when it opens and hands back nothing but the table.
class FreifeldnamenInp : public QDialog
{
    Q_OBJECT

  public:
    QLineEdit* Text1(int position) const { return boxen_.at(position); }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    void Speichern();

  protected:
    FreifeldnamenInp(QString tabelle, const std::vector<const char*>& beschriftungen, QWidget* parent);
    // Stores the texts of the boxes in position order.
    virtual void schreibe(const QStringList& texte) = 0;
    const QString& tabelle() const { return tabelle_; }

  private:
    QString tabelle_;
    QList<QLineEdit*> boxen_;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

// The eight customer captions of Freifeld_Tabelle1, edited in place row by row; an empty box is
// stored as "Leer" with its position counted from 1 and ":". The window takes the dialog colour.
class freifInp : public FreifeldnamenInp
{
    Q_OBJECT

  public:
    explicit freifInp(QWidget* parent = nullptr);

  protected:
    void schreibe(const QStringList& texte) override;
};

// The seven article captions of Freifeld_Tabelle2 (unit, dimensions, size, colour, free fields 1
// to 3): the table is written anew with seven rows, an empty box as its field's default caption.
// The window stays light grey whatever the dialog colour.
class freifInp2 : public FreifeldnamenInp
{
    Q_OBJECT

  public:
    explicit freifInp2(QWidget* parent = nullptr);

  protected:
    void schreibe(const QStringList& texte) override;
};

// The thirteen employee captions of M_Freifeld_Tabelle: the table is written anew with thirteen
// rows in one transaction, an empty box as its field's default caption.
class Verk_FreifInp : public FreifeldnamenInp
{
    Q_OBJECT

  public:
    explicit Verk_FreifInp(QWidget* parent = nullptr);

  protected:
    void schreibe(const QStringList& texte) override;
};

} // namespace zv
