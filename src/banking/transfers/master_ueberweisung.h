#pragma once

class QWidget;

namespace zv::db
{
class Recordset;
}

namespace zv::kasse
{
struct Kassenbuchlage;
}

// The master transfer form of the installation: its choice (menu "Master-Überweisung") and its print
// for the customer that the main window shows (toolbar "Überweisung drucken").
namespace zv::gutschrift
{

// Lets the user pick a form file and keeps its path in "MASTER1.PRF".
void waehleMaster(QWidget* fenster);

// Reads "MASTER1.PRF" into Gutschrift_Pfad and the master form it names into Master_Gutschrift;
// false, with nothing read, when "MASTER1.PRF" does not exist. Throws runtime::RuntimeError for a
// "MASTER1.PRF" or a master form that cannot be read (53 for a missing master form).
bool leseMaster();

// Reads "MASTER1.PRF" and the master form it names, fills the form for the current customer of
// `kunden` and prints it once (KundenInp.Print_Überweisung).
void druckeMasterFuerKunden(QWidget* fenster, db::Recordset* kunden);

// The same for the customer that the main window shows (the toolbar's command).
void druckeMasterFuerHauptfensterkunden(QWidget* fenster);

// The cash book's "Überweisung drucken" (KontoInp.PrintGutschrift): without a booking shown
// "Zuerst einen Datensatz auswählen" and for a booking that is no expense or an amount not above 0
// the reason of keineUeberweisungWeil, each before any file is read; then "MASTER1.PRF" ("Master -Datei
// nicht gefunden" when it is missing, the same with the form's path when the master form it names
// is gone) and that master form, filled for the booking with the payee's account from the payee
// list (fuelleMasterFuerBuchung, liesEmpfaengerkonto) and printed once on "Zahlschein.crd". Other
// failures show the error box.
void druckeMasterFuerBuchung(const kasse::Kassenbuchlage& lage);

} // namespace zv::gutschrift
