#pragma once

class QWidget;

namespace zv::db
{
class Recordset;
}

// The master transfer form of the installation: its choice (menu "Master-Überweisung") and its print
// for the customer that the main window shows (toolbar "Überweisung drucken").
namespace zv::gutschrift
{

// Lets the user pick a form file and keeps its path in "MASTER1.PRF".
void waehleMaster(QWidget* fenster);

// Reads "MASTER1.PRF" and the master form it names, fills the form for the current customer of
// `kunden` and prints it once (KundenInp.Print_Überweisung).
void druckeMasterFuerKunden(QWidget* fenster, db::Recordset* kunden);

// The same for the customer that the main window shows (the toolbar's command).
void druckeMasterFuerHauptfensterkunden(QWidget* fenster);

} // namespace zv::gutschrift
