#include "app/state/migration_hooks.h"

#include <QHash>

namespace zv
{
namespace
{

QHash<int, Altdaten_Import>& importe()
{
    static QHash<int, Altdaten_Import> registriert;
    return registriert;
}

} // namespace

void registerAltdatenImport(Altversion version, Altdaten_Import import)
{
    importe().insert(static_cast<int>(version), std::move(import));
}

bool hasAltdatenImport(Altversion version)
{
    return static_cast<bool>(importe().value(static_cast<int>(version)));
}

void clearAltdatenImporte()
{
    importe().clear();
}

std::optional<Altversion> altversionVon(int versionsnummer)
{
    if (versionsnummer >= 220 && versionsnummer <= 229)
        return Altversion::V22;
    if (versionsnummer >= 230 && versionsnummer <= 239)
        return Altversion::V23;
    if (versionsnummer >= 240 && versionsnummer <= 249)
        return Altversion::V24;
    return std::nullopt;
}

std::optional<Uebernahmeausgang> importiereAltdaten(Altversion version, foreign::ForeignSource& importDB,
                                                    QWidget* parent)
{
    // A copy: the procedure may register others while it runs.
    const Altdaten_Import import = importe().value(static_cast<int>(version));
    if (!import)
        return std::nullopt;
    return import(importDB, parent);
}

} // namespace zv
