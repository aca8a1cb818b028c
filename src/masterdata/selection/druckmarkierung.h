#pragma once

#include "masterdata/kinds/masterdata_kind.h"

#include <QStringList>

namespace zv
{
namespace db
{
class Database;
}

// The print mark Statist1 of a master table, set by the kind's marking grid (MasterDataKind::marking):
// after a marking every row holds 0 but the rows chosen, which hold 1. The mark stays stored; the
// windows that print or mail the marked rows read the rows whose mark is 1.
//
// Marks exactly the rows of these keys (empty keys and keys not found are passed over), in one
// transaction: a failure leaves the marks as they were. Only rows whose mark is not 0 are reset.
// Returns how many rows were marked.
int markiere(db::Database& firma, const MasterDataKind& art, const QStringList& schluessel);

} // namespace zv
