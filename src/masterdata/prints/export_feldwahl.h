#pragma once

#include <QStringList>

namespace zv
{
namespace db
{
class Database;
}
struct MasterDataKind;

// The entries of the text export's field choice: one per offered field of the kind's table, in
// table order, so an entry's row is the field's position. A field the firm may rename shows its free
// caption where that is not empty, else its name. The free captions are read from the kind's caption
// table into the program's list of them first (an empty table leaves the list as it was).
QStringList exportFeldnamen(db::Database& firma, const MasterDataKind& art);

} // namespace zv
