#pragma once

#include "mail/dokument_mail.h"
#include "printing/belegdruck.h"

#include <optional>

class QWidget;

namespace zv::report
{
class ReportControl;
}

// The mail commands of the document windows: the current document, exported for mailing through
// the chosen layout on the window's own print job, to its customer in the document mail window.
namespace zv
{

// The invoice overview (druck::Belegfenster::Rechnungen) and the print dialog after saving
// (NachSpeichern): an order confirmation or delivery note receives its number and date at its
// first export, kept also when the export is cancelled; the number is returned for the window's
// labels. The work table holds the document's positions.
std::optional<druck::Erstdrucknummer> belegMailen(QWidget* fenster, report::ReportControl& control,
                                                  db::Database& firma, druck::Belegfenster art,
                                                  const Dokumentauswahl& auswahl);

// The quote overview: the same without any number, "Gesamtpreis" with two decimals.
void angebotMailen(QWidget* fenster, report::ReportControl& control, db::Database& firma,
                   const Dokumentauswahl& auswahl);

// The invoice overview's check of the customer's mail address from its viewer: "Zuerst eine Zeile
// markieren" without a chosen row (no customer number), "Kunde nicht gefunden" for a number no
// customer has, "Kunde hat keine eMail-Adresse" for a customer without one; nothing else is shown.
void pruefeKundenadresse(db::Database& firma, const std::optional<QString>& kundennummer);

} // namespace zv
