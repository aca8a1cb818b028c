#pragma once

#include "app/dialogs/picker_dialog.h"
#include "platform/runtime/uhr.h"

#include <QDate>

namespace zv
{

// Asks one year ("für das Jahr:", four digits). Opens with Dialog_Ergebnis 0 and this year.
// "&Weiter" hands over Auswahl_Jahr with Dialog_Ergebnis 1; "&Abbrechen" and the window frame give
// Dialog_Ergebnis 0.
class JahrAusw : public pickerDialog
{
    Q_OBJECT
  public:
    explicit JahrAusw(QWidget* parent = nullptr, QDate heute = runtime::heute());

    QLineEdit* Text1 = nullptr;

  private:
    void weiter() override;
};

} // namespace zv
