#pragma once

#include "platform/db/database/database.h"

#include <QString>

// Price mode and home currency of a firm database: the first row of Währung_Tabelle.
namespace zv
{

// Stores "Brutto" or "Netto" and the currency without surrounding blanks into the first row; a
// table without a row gets one (with no euro rate), so the choice can always be stored.
void speichereFakturierung(db::Database& db, bool brutto, const QString& waehrung);

} // namespace zv
