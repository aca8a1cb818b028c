#pragma once

#include "app/state/firm_settings.h"

namespace zv
{
namespace db
{
class Database;
}

// Replaces the one row of SMTP_Tabelle with the boxes of the SMTP settings window: texts trimmed,
// an empty one as Null; the port as a whole number, Null when it is blank; the password in its
// protected form; the flags 1 or 0; Klartext_Name left Null. The port is converted and the password
// protected before anything is removed, and the removal and the new row are one transaction: a save
// that fails (error 13 for a port that is no number, or a database error) leaves the old row.
void speichereSmtpStammdaten(db::Database& firma, const SmtpZeile& eingaben);

} // namespace zv
