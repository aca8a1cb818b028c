#pragma once

class QWidget;

// The commands of the menu "&Vendrak" that open the payments and dunning windows; the main window
// has checked that a firm database is open.
namespace zv::zahlung
{

// "Zahlungseingänge": the payments window over the open orders and invoices, or "Keine offenen
// Rechnungen gefunden".
void oeffneZahlungseingaenge(QWidget* parent);
// "Mahnungen": the dunning run, or "Noch keine Rechnung eingegeben" / "Keine unbezahlten Rechnungen
// gefunden".
void oeffneMahnungen(QWidget* parent);
// "Voreinstellungen": the dunning settings.
void oeffneMahneinstellungen(QWidget* parent);

} // namespace zv::zahlung
