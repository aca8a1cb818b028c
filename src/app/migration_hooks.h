#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace zv::db
{
class Database;
}

// The copy procedures that carry a firm database of an older version into the open one
// (ImpDaten_V22, ImpDaten_V23, ImpDaten_V24). They live in the exchange folder, which depends on
// this one, and register themselves here at start; the create and new-year commands call them.
namespace zv
{

enum class Altversion { V22, V23, V24 };

// Copies the tables of `importDB` into the open firm database (FirmenDB), replacing the rows of the
// target tables; shows its own errors and returns normally.
using Altdaten_Import = std::function<void(db::Database& importDB, QWidget* parent)>;

void registerAltdatenImport(Altversion version, Altdaten_Import import);
bool hasAltdatenImport(Altversion version);
// Forgets every registration; for tests.
void clearAltdatenImporte();

// The version family of a stored version number: 220 to 229, 230 to 239, 240 to 249.
std::optional<Altversion> altversionVon(int versionsnummer);

// Runs the registered procedure; false when none is registered.
bool importiereAltdaten(Altversion version, db::Database& importDB, QWidget* parent);

// The message while the copy procedures are not there.
inline constexpr const char* Uebernahme_Nicht_Verfuegbar =
    "Die Übernahme älterer Datenbanken ist noch nicht verfügbar.";

} // namespace zv
