#include "masterdata/customers/kunden_listen.h"

#include "app/state/global_state.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/ui/messages/error_box.h"

namespace zv::kunden
{

const QStringList* auswahlliste(const Kunden_Auswahllisten& listen, int box)
{
    switch (box) {
    case Anrede:
        return &listen.Anreden;
    case Briefanrede:
        return &listen.Briefanreden;
    case Gruppe:
        return &listen.Gruppen;
    case Stichwort:
        return &listen.Stichworte;
    default:
        return nullptr;
    }
}

Kunden_Auswahllisten ladeFirmenteil(db::Database& firma, Firmenteil teil)
{
    const Firmeneinstellungen geladen = ladeFirmeneinstellungen(firma, {teil});
    if (!geladen.fehler.empty()) {
        Fehler_Anzeigen(ladefehlerMeldung(geladen.fehler));
    }
    return geladen.listen;
}

std::vector<std::pair<int, QString>> freieBeschriftungen()
{
    const std::vector<int>& positionen = customerKind().renameablePositions;
    std::vector<std::pair<int, QString>> beschriftungen;
    for (std::size_t k = 0; k < positionen.size(); ++k) {
        if (!G().Freifelder_Kunden[k].isEmpty()) {
            beschriftungen.emplace_back(positionen[k], G().Freifelder_Kunden[k]);
        }
    }
    return beschriftungen;
}

} // namespace zv::kunden
