#pragma once

#include "app/dialogs/picker_dialog.h"
#include "platform/runtime/uhr.h"

#include <QDate>
#include <array>

namespace zv
{

// Asks a range of two dates ("ab Rechnungsdatum:", "bis Rechnungsdatum:"). Opens with
// Dialog_Ergebnis 0 and Datum_Von/Datum_Bis empty, the boxes on 1 January of this year and today.
// A typed "," becomes "."; leaving a box normalises it to "dd.mm.yyyy" or empties it.
// "&Weiter" checks both dates and hands them over as "dd.mm.yyyy" in Datum_Von and Datum_Bis with
// Dialog_Ergebnis 1; "&Abbrechen" and the window frame close with Dialog_Ergebnis 0.
// `heute` is the day the dialog takes as today (tests fix it).
class DatumAusw : public pickerDialog
{
    Q_OBJECT
  public:
    explicit DatumAusw(QWidget* parent = nullptr, QDate heute = runtime::heute());

    std::array<QLineEdit*, 2> Text1{}; // start and end date

  private:
    void weiter() override;
    int jahr_;
};

} // namespace zv
