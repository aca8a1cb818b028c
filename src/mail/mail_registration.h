#pragma once

namespace zv
{

// Registers the mail windows with the main window's window registry: the SMTP settings
// ("mnuStammSMTP"), the form mail text ("mnuStammMailText"), the customers' serial mail
// ("mnuVendrakSerienMail"), the employees' serial mail ("mnuStammSerienMail"), and the single and
// document mail windows that the record and document windows open ("MailInp", "MailInp2").
void registerMailWindows();

} // namespace zv
