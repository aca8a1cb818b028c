#pragma once

class QWidget;

namespace zv::db
{
class Recordset;
}

namespace zv::report
{
class ReportControl;
}

namespace zv
{

// The customer fields handed to the label: positions 0 to 36 of the customer record set.
inline constexpr int Anzahl_Etikett_Kundenfelder = 37;

// Prints the address label of the current customer of `kunden` on a label project the user picks,
// as many copies as chosen in the options dialog, with the firm data (Firmendaten_Tabelle) and the
// customer's fields as variables named like their fields; ends with the engine's preview when the
// user chose it. Reports its own failures.
void Print_Adressetikett(QWidget* hauptfenster, db::Recordset* kunden);

// The same for the current row of any record window (a supplier): its first `felder` fields as
// variables, on the window's own report control.
void druckeAdressetikett(report::ReportControl& control, QWidget* fenster, const db::Recordset* datensaetze,
                         int felder);

} // namespace zv
