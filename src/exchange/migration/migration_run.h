#pragma once

#include "app/state/migration_hooks.h"

namespace zv::db
{
class Database;
}

namespace zv::exchange
{

// Runs the blocks of `version` from `importDB` into `firmenDB` as one unit: a failure or a cancel
// leaves `firmenDB` as it was and says which table failed and why. A progress box names the table
// in hand and keeps the window painted; its "Abbrechen" cancels the run. The question whether the
// documents are wanted comes when every other table is copied; No ends a complete run.
Uebernahmeausgang fuehreMigrationAus(Altversion version, const foreign::ForeignSource& importDB,
                                     db::Database& firmenDB, QWidget* parent);

} // namespace zv::exchange
