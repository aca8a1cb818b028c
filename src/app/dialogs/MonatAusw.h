#pragma once

#include "app/dialogs/picker_dialog.h"
#include "platform/runtime/uhr.h"

#include <QDate>

namespace zv
{

// "Zeitspanne und Jahr eingeben": a range of months within one year. Opens with Dialog_Ergebnis 0,
// "Januar" to "Dezember" and this year. "&Weiter" hands over Monat_Von, Monat_Bis (1..12) and
// Auswahl_Jahr (one to four digits) with Dialog_Ergebnis 1; "&Abbrechen" and the window frame give
// Dialog_Ergebnis 0. `heute` is the day the dialog takes as today (tests fix it).
class MonatAusw : public pickerDialog
{
    Q_OBJECT
  public:
    explicit MonatAusw(QWidget* parent = nullptr, QDate heute = runtime::heute());

    QComboBox* Combo1 = nullptr; // "von Monat:"
    QComboBox* Combo2 = nullptr; // "bis Monat:"
    QLineEdit* Text1 = nullptr;  // "für das Jahr:"

  private:
    void weiter() override;
};

} // namespace zv
