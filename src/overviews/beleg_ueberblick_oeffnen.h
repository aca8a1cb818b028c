#pragma once

class QWidget;

// The main window's commands that open the overviews of customer documents, and the print dialog
// after a save.
namespace zv::ueberblick
{

// "Rechnungen-Überblick": the selection, then the orders and invoices chosen.
void oeffneRechnungen(QWidget* parent);
// "Angebot-Überblick/Angebot übernehmen": the selection, then the quotes chosen; a quote taken over
// opens in the editor as an order/invoice, and after its save the print dialog.
void oeffneAngebote(QWidget* parent);
// "Sammelvendrak-Überblick": the open collective orders, while the main window is hidden.
void oeffneSammelrechnungen(QWidget* parent);
// The print dialog for the document just saved (Akt_Belegnummer).
void oeffneDruckNachSpeichern(QWidget* parent);

} // namespace zv::ueberblick
