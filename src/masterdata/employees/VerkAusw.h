#pragma once

#include "app/dialogs/picker_dialog.h"
#include "platform/runtime/uhr.h"

#include <QDate>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace zv
{

// "Mitarbeiter/Verkäufer auswählen": an employee (name and first name, by name) and an optional
// period of document dates. "&Weiter" hands the employee's GUID_IdentNr over in
// Auswahl_Mitarbeiter and the two dates ("dd.mm.yyyy" or empty) in Datum_Von and Datum_Bis with
// Dialog_Ergebnis 1.
class VerkAusw : public pickerDialog
{
    Q_OBJECT
  public:
    explicit VerkAusw(QWidget* parent = nullptr, QDate heute = runtime::heute());

    QComboBox* Combo1 = nullptr;
    std::array<QLineEdit*, 2> Text1{};

  private:
    void weiter() override;
    QStringList guids_;
    int jahr_;
};

} // namespace zv
