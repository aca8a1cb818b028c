#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace zv::foreign
{
class ForeignSource;
}

// The copy procedures that carry a firm database of an older version into the open one
// (ImpDaten_V22, ImpDaten_V23, ImpDaten_V24). They live in the exchange folder, which depends on
// this one, and register themselves here at start; the create and new-year commands call them.
namespace zv
{

enum class Altversion { V22, V23, V24 };

// How a copy procedure ended. A run that failed or was cancelled has left nothing in the firm
// database: it runs as one unit.
struct Uebernahmeausgang {
    enum class Art { Erledigt, Fehlgeschlagen, Abgebrochen };
    Art art = Art::Erledigt;
    // Failed: which table failed and why.
    QString meldung{};
    // Done: what the run could not carry as it was (one line each), for the closing report.
    QStringList bericht{};
};

// Copies the tables of the source `importDB` (read only) into the open firm database (FirmenDB)
// as one unit and says how it ended; shows no error box of its own.
using Altdaten_Import = std::function<Uebernahmeausgang(foreign::ForeignSource& importDB, QWidget* parent)>;

void registerAltdatenImport(Altversion version, Altdaten_Import import);
bool hasAltdatenImport(Altversion version);
// Forgets every registration; for tests.
void clearAltdatenImporte();

// The version family of a stored version number: 220 to 229, 230 to 239, 240 to 249.
std::optional<Altversion> altversionVon(int versionsnummer);

// Runs the registered procedure; nothing when none is registered.
std::optional<Uebernahmeausgang> importiereAltdaten(Altversion version, foreign::ForeignSource& importDB,
                                                    QWidget* parent);

// The message while the copy procedures are not there.
inline constexpr const char* Uebernahme_Nicht_Verfuegbar =
    "Die Übernahme älterer Datenbanken ist noch nicht verfügbar.";

} // namespace zv
