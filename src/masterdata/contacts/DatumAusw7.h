#pragma once

#include "app/dialogs/picker_dialog.h"
#include "platform/runtime/uhr.h"

#include <QDate>
#include <array>

class QComboBox;
class QLineEdit;

namespace zv
{

namespace db
{
class Database;
}

// The period and keyword of a customer's contact list: "ab Datum:" (1 January of this year),
// "bis Datum:" (today) and "Stichwort:" (the keywords of KonStichw_Tabelle, none chosen). "&Weiter"
// hands the days over as "dd.mm.yyyy" in Datum_Von and Datum_Bis and the keyword (or the empty
// text) in Auswahl_Stichwort, with Dialog_Ergebnis 1. There is no cancel button: closing the window
// leaves Dialog_Ergebnis at 0.
class DatumAusw7 : public pickerDialog
{
    Q_OBJECT
  public:
    DatumAusw7(db::Database& firma, QWidget* parent = nullptr, QDate heute = runtime::heute());

    std::array<QLineEdit*, 2> Text1{};
    QComboBox* Combo1 = nullptr;

  private:
    void weiter() override;
    int jahr_;
};

} // namespace zv
