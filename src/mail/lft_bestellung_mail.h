#pragma once

#include "mail/dokument_mail.h"

#include <QString>

class QWidget;

namespace zv
{

// The mail command of the supplier-order windows (the print dialog after a save and the overview):
// the order, exported through the chosen layout, to its supplier in the document mail window. The
// recipient and the mail text of "L_Mail.txt" are read for the order acted on at the moment of the
// click, whatever was previewed before.

// The E_Mail of the supplier of the order; the empty text when the order has no supplier number or
// the supplier no address.
QString lieferantenadresseDerBestellung(db::Database& firma, const QString& bestellnummer);

// The click of EMailButton: "Zuerst SMTP-Stammdaten eingeben" without a sender address, "Lieferant hat
// keine eMail-Adresse" without a recipient, "Zuerst eine Bestellung auswählen" without a chosen layout
// (`layoutDatei` empty). Then the export for mailing (the export returns the written file when every
// position was written, nothing when it was cancelled or failed); only an export that ran to its end sets
// Mail_Anhang and Dialog_Ergebnis 1, fills the mail hand-over and shows the document mail window.
// Without an order (`bestellnummer` empty) nothing happens.
void Lft_Bestellung_Mailen(QWidget* parent, const QString& bestellnummer, const QString& layoutDatei,
                           const Mailexport& exportieren);

} // namespace zv
