/*
 * Binds each source version to the shared migration run: the three procedures differ only in the
 * Altversion they pass on. The target is the firm database held in the global state when the copy
 * is called, not when registerMigration stores the procedures.
 */
#include "exchange/migration/ImpDaten.h"

#include "app/state/global_state.h"
#include "exchange/migration/migration_run.h"

namespace zv::exchange
{

Uebernahmeausgang ImpDaten_V24(foreign::ForeignSource& importDB, QWidget* parent)
{
    return fuehreMigrationAus(Altversion::V24, importDB, G().FirmenDB.value(), parent);
}

Uebernahmeausgang ImpDaten_V23(foreign::ForeignSource& importDB, QWidget* parent)
{
    return fuehreMigrationAus(Altversion::V23, importDB, G().FirmenDB.value(), parent);
}

Uebernahmeausgang ImpDaten_V22(foreign::ForeignSource& importDB, QWidget* parent)
{
    return fuehreMigrationAus(Altversion::V22, importDB, G().FirmenDB.value(), parent);
}

void registerMigration()
{
    registerAltdatenImport(Altversion::V24, ImpDaten_V24);
    registerAltdatenImport(Altversion::V23, ImpDaten_V23);
    registerAltdatenImport(Altversion::V22, ImpDaten_V22);
}

} // namespace zv::exchange
