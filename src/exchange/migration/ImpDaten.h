#pragma once

#include "app/state/migration_hooks.h"

// The three copy procedures of a firm database into the open one, by the version of the source.
namespace zv::exchange
{

Uebernahmeausgang ImpDaten_V24(foreign::ForeignSource& importDB, QWidget* parent);
Uebernahmeausgang ImpDaten_V23(foreign::ForeignSource& importDB, QWidget* parent);
Uebernahmeausgang ImpDaten_V22(foreign::ForeignSource& importDB, QWidget* parent);

// Registers the three with the create and new-year commands (app/state/migration_hooks).
void registerMigration();

} // namespace zv::exchange
