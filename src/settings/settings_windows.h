#pragma once

#include <QString>

class QWidget;

// The settings windows as the main window and the article window open them: each registered in
// the window registry (app/state/window_registry.h) under its menu item's name, shown modally over the
// opener; errors of the window are ignored, as those menu commands do. The test for an open firm
// database before and the reload of what the window changed after it closed (VAT rates, advertising
// text, number formats, colours) belong to the opening command.
//   mnuStammFirma FirmaInp            mnuStammLiefer Lieferbed          mnuStammVersandart Versandart
//   mnuStammWerbung WerbungInp        mnuVendrakZahlart Zahlungsbed     mnuVendrakZahlweg Zahlungsweg
//   mnuWorkUmsatz UstInp              mnuVendrakKosten VKosten          mnuStammTextbausteine BausteineInp
//   mnuStammReNummer ReNrInp          mnuSonstFarbe FarbeInp
// of the article window:
//   mnuStammUstGruppe UstGruppe       mnuStammNachkomma NachkommaInp
// for the database commands, right after a firm database was created:
//   FaktInp (price mode and currency) FirmaInp (firm data)
// and the two pickers, for windows of folders that do not use this one (they hand their result
// over in the globals: Auswahl_Rabatt; Dialog_Ergebnis and Auswahl_Baustein):
//   RabattAusw                        BausteinAusw
namespace zv
{

void registerSettingsWindows();

} // namespace zv
