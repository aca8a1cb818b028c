#pragma once

#include "platform/db/recordset/recordset.h"

namespace zv::kasse
{

// Makes the row current whose unique key field holds `schluessel` (and, in the name's order, whose
// name field holds `name`), found through the key's index. A row that is not there leaves the place
// after the last row current (no row shown).
void sucheZeile(db::Recordset& zeilen, bool nachName, int schluesselFeld, const QVariant& schluessel,
                int nameFeld, const QVariant& name);

} // namespace zv::kasse
