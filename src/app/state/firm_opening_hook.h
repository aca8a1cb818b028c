#pragma once

#include <QString>
#include <functional>

namespace zv::db
{
class Database;
}

// Steps that folders after the app run on every firm file once it is open (the document editor
// gives back the stock that a stopped program left taken). Registered at start-up under a name; a
// second registration under the same name replaces the first.
namespace zv
{

using Oeffnungsschritt = std::function<void(db::Database& firma)>;

void registriereOeffnungsschritt(const QString& name, Oeffnungsschritt schritt);

// Runs the registered steps in the order of their names. A step that fails with a database error
// (another program holds the file just now) is left for the next opening and does not keep the
// file from opening.
void fuehreOeffnungsschritteAus(db::Database& firma);

} // namespace zv
