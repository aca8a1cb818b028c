#pragma once

#include <QString>

class QWidget;

namespace zv::db
{
class Recordset;
}

namespace zv::report
{
class JobCore;
class ReportControl;
} // namespace zv::report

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

// The variables of the label of one record: every field of the firm data (Firmendaten_Tabelle) and
// the first `felder` fields of the current row of `datensatz`, named like their fields. Before the
// start the firm fields carry their own names; for one label only the variables the started label
// uses are defined, with their values.
void definiereEtikettvariablen(report::JobCore& job, const db::Recordset& datensatz, int felder,
                               bool fuerEinEtikett);

// Prints the label project `etikett` for the current row of `datensatz`: as many labels as copies
// chosen in the options dialog, then the engine's preview when the user chose it. Reports the
// failures of the engine with "Fehler beim Etiketten drucken"; an error passes on.
void druckeEtikett(report::ReportControl& control, QWidget* fenster, const db::Recordset& datensatz,
                   int felder, const QString& etikett);

} // namespace zv
