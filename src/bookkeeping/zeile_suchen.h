#pragma once

#include "platform/db/recordset.h"

namespace zv::kasse
{

// Makes the row current whose unique key field holds `schluessel`, in a table record set whose index
// is the key's (nachName false: one seek) or the name's (a seek of the name, then the rows of that
// name). A row that is not there leaves the place after the last row current (no row shown).
void sucheZeile(db::Recordset& zeilen, bool nachName, int schluesselFeld, const QVariant& schluessel,
                int nameFeld, const QVariant& name);

} // namespace zv::kasse
