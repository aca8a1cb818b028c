#pragma once

#include <QDate>
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zv
{

// "Monat und Jahr eingeben": one month of one year. Opens with Dialog_Ergebnis 0 (so closing by the
// window frame never hands back an older OK), "Januar" and this year. "&Weiter" hands over Monat_Von
// and Auswahl_Jahr with Dialog_Ergebnis 1; "&Abbrechen" gives Dialog_Ergebnis 0.
class MonatAusw2 : public QDialog
{
    Q_OBJECT
  public:
    explicit MonatAusw2(QWidget* parent = nullptr, QDate heute = QDate::currentDate());

    QComboBox* Combo1 = nullptr; // "Monat:"
    QLineEdit* Text1 = nullptr;  // "für das Jahr:", up to four digits
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void weiter();
};

} // namespace zv
