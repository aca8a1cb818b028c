#pragma once

#include "banking/dunning/mahneinstellungen.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::mahnung
{

// The dunning settings "Voreinstellungen": the days over the payment target of the three levels,
// the payment target of orders and invoices, and per level the description, copies and list
// project of its letter. "&Wählen" and "&Löschen" act on the level whose option is selected;
// "&Beenden" checks every value and stores the row (a refused value is named and the dialog stays
// open with what was typed); "&Abbrechen" stores nothing.
class MahnTage : public QDialog
{
    Q_OBJECT
  public:
    explicit MahnTage(QWidget* parent = nullptr);

    std::array<QLineEdit*, 4> MaskEdBox1{}; // days of levels 1 to 3, payment target
    std::array<QLineEdit*, 3> Text5{};      // descriptions
    std::array<QLineEdit*, 3> MaskEdBox5{}; // copies
    std::array<QRadioButton*, 3> Option1{}; // list projects (the caption is the file name)
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *EndButton = nullptr, *CancelButton = nullptr;

    Mahneinstellungen werte() const;
    void zeige(const Mahneinstellungen& werte);

  private:
    void baueFenster();
    int gewaehlteStufe() const;
    void waehlen();
    void loeschen();
    void beenden();
};

} // namespace zv::mahnung
