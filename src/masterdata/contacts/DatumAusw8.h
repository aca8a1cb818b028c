#pragma once

#include "app/dialogs/picker_dialog.h"
#include "platform/runtime/uhr.h"

#include <QDate>

class QLineEdit;

namespace zv
{

// "Kontakte aller Kunden löschen ": the day up to which the contacts of every customer go
// ("bis Datum:"). "&Weiter" hands the day over as "dd.mm.yyyy" in Datum_Von with Dialog_Ergebnis 1;
// an empty box or a text that is no date says "Zuerst ein Datum eingeben". Datum_Bis stays empty.
class DatumAusw8 : public pickerDialog
{
    Q_OBJECT
  public:
    explicit DatumAusw8(QWidget* parent = nullptr, QDate heute = runtime::heute());

    QLineEdit* Text1 = nullptr;

  private:
    void weiter() override;
    int jahr_;
};

// The command "Kontakte löschen bis": asks the day, asks once more, deletes the contacts of every
// customer dated on or before it in one transaction and says how many went, or what failed.
void loescheAlteKontakte(QWidget* parent);

} // namespace zv
