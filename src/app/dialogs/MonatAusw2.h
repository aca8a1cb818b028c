#pragma once

#include "app/dialogs/picker_dialog.h"
#include "platform/runtime/uhr.h"

#include <QDate>

namespace zv
{

// "Monat und Jahr eingeben": one month of one year. Opens with Dialog_Ergebnis 0 (so closing by the
// window frame never hands back an older OK), "Januar" and this year. "&Weiter" hands over Monat_Von
// and Auswahl_Jahr (one to four digits) with Dialog_Ergebnis 1; "&Abbrechen" gives Dialog_Ergebnis 0.
class MonatAusw2 : public pickerDialog
{
    Q_OBJECT
  public:
    explicit MonatAusw2(QWidget* parent = nullptr, QDate heute = runtime::heute());

    QComboBox* Combo1 = nullptr; // "Monat:"
    QLineEdit* Text1 = nullptr;  // "für das Jahr:"

  private:
    void weiter() override;
};

} // namespace zv
