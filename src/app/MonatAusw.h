#pragma once

#include <QDate>
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zv
{

// "Zeitspanne und Jahr eingeben": a range of months within one year. Opens with Dialog_Ergebnis 0,
// "Januar" to "Dezember" and this year. "&Weiter" hands over Monat_Von, Monat_Bis (1..12) and
// Auswahl_Jahr with Dialog_Ergebnis 1; "&Abbrechen" and the window frame give Dialog_Ergebnis 0.
class MonatAusw : public QDialog
{
    Q_OBJECT
  public:
    explicit MonatAusw(QWidget* parent = nullptr, QDate heute = QDate::currentDate());

    QComboBox* Combo1 = nullptr; // "von Monat:"
    QComboBox* Combo2 = nullptr; // "bis Monat:"
    QLineEdit* Text1 = nullptr;  // "für das Jahr:", up to four digits
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void weiter();
};

} // namespace zv
