#pragma once

#include <QString>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The pieces that the month and year pickers share.
namespace zv
{

// The year box: up to four digits; shows `jahr`.
QLineEdit* Jahrfeld(QWidget* parent, int jahr);

// The twelve month names of Monatsnamen, entry k for month k + 1, with month `monat` selected.
QComboBox* Monatsliste(QWidget* parent, int monat);

// The heading "Überblick".
QLabel* Ueberblick_Label(QWidget* parent);

// The buttons "&Weiter" (the default button) and "&Abbrechen".
struct Picker_Knoepfe {
    QPushButton* weiter = nullptr;
    QPushButton* abbrechen = nullptr;
};
Picker_Knoepfe Weiter_Abbrechen(QWidget* parent);

} // namespace zv
