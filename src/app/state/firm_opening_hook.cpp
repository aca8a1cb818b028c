#include "app/state/firm_opening_hook.h"

#include "platform/db/core/db_error.h"

#include <map>

namespace zv
{
namespace
{

std::map<QString, Oeffnungsschritt>& oeffnungsschritte()
{
    static std::map<QString, Oeffnungsschritt> schritte;
    return schritte;
}

} // namespace

void registriereOeffnungsschritt(const QString& name, Oeffnungsschritt schritt)
{
    oeffnungsschritte()[name] = std::move(schritt);
}

void fuehreOeffnungsschritteAus(db::Database& firma)
{
    for (const auto& eintrag : oeffnungsschritte()) {
        try {
            eintrag.second(firma);
        } catch (const db::DbError&) {
            // Tried again at the next opening.
        }
    }
}

} // namespace zv
