#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zv
{

// "Artikel suchen": asks for one article number. Its opener empties Auswahl_Bestellnummer first;
// the search button leaves the trimmed number there and closes (an empty number is refused with
// "Zuerst eine Artikelnummer eingeben"); cancel closes and leaves it empty.
class NummerInp : public QDialog
{
    Q_OBJECT

  public:
    explicit NummerInp(QWidget* parent = nullptr);

    QLineEdit* Text1() const { return text1_; }
    QPushButton* SeekButton() const { return seekButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }

  private:
    void suchen();

    QLineEdit* text1_ = nullptr;
    QPushButton* seekButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace zv
