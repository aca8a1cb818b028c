#pragma once

class QWidget;

namespace zv
{

// The main window's "Serien- E-Mail": "Noch kein Datensatz eingegeben" without customers; without a
// sender address "Zuerst SMTP-Stammdaten eingeben" and the SMTP settings (the serial mail window is
// not opened then); otherwise the customers' serial mail window, modally.
void Serienmail_Kunden(QWidget* parent);

// The employee window's "Serien- E-Mail": the same tests on the employees; without a sender
// address only the message.
void Serienmail_Mitarbeiter(QWidget* parent);

// The SMTP settings window, then the SMTP globals loaded again from the saved row, as the main
// window's "Stammdaten (SMTP)" does.
void SMTP_Stammdaten(QWidget* parent);

} // namespace zv
