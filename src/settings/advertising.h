#pragma once

#include "platform/db/database/database.h"

#include <QString>

// The advertising text printed on every document: the one row of Werbung_Tabelle (read by the
// start-up's liesWerbetext, app/state/firm_settings.h).
namespace zv
{

// The text stored for the box: blanks at its start and end removed (line breaks stay); Null
// when nothing is left.
QVariant gespeicherterWerbetext(const QString& text);

// Replaces the row by one holding the text, in one transaction: a failure leaves the old row.
void speichereWerbetext(db::Database& db, const QString& text);

} // namespace zv
