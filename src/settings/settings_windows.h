#pragma once

#include <QString>

class QWidget;

// The settings windows as the main window opens them: each registered in the window registry
// (app/window_registry.h) under its menu item's name, with the database test before and the
// reload of the values it changed after it closes:
//   mnuStammFirma         FirmaInp
//   mnuStammLiefer        Lieferbed
//   mnuStammVersandart    Versandart
//   mnuStammWerbung       WerbungInp, then Akt_Werbetext is read again
//   mnuVendrakZahlart     Zahlungsbed
//   mnuVendrakZahlweg     Zahlungsweg
//   mnuWorkUmsatz         UstInp, then the rate load into Steuersaetze
//   mnuVendrakKosten      VKosten
//   mnuStammTextbausteine BausteineInp
//   mnuStammReNummer      ReNrInp
//   mnuSonstFarbe         FarbeInp (no database needed), then the main window takes the new colour
// and for the article window:
//   mnuStammUstGruppe     UstGruppe (the article window refills its own list of groups afterwards)
//   mnuStammNachkomma     NachkommaInp, then Format_Menge and Format_Preis are derived again
// and for the database commands (no menu item of their own; shown right after a firm database was
// created): "FaktInp" (price mode and currency) and "FirmaInp" (firm data).
namespace zv
{

void registerSettingsWindows();

// The reloads after an editor closed; each ignores errors, as the menu commands do.
void Steuersaetze_neu_laden();  // after UstInp
void Werbetext_neu_laden();     // after WerbungInp: Akt_Werbetext, empty on any failure
void Zahlenformate_neu_laden(); // after NachkommaInp

// Whether a firm database is open; otherwise "Noch keine Datenbank geladen" is shown.
bool datenbankGeladen();

} // namespace zv
