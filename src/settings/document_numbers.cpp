#include "settings/document_numbers.h"

#include "app/state/firm_session.h"
#include "app/state/nummernzaehler.h"
#include "platform/ui/messages/error_box.h"

namespace zv
{
namespace
{

zaehler::Zaehler zaehlerOf(Belegnummernkreis kreis)
{
    return kreis == Belegnummernkreis::Auftragsbestaetigung ? zaehler::Zaehler::Auftragsbestaetigung
                                                            : zaehler::Zaehler::Lieferschein;
}

std::optional<std::int32_t> shownOnFailure(Belegnummernkreis kreis)
{
    try {
        return naechsteBelegnummer(firmenDatenbank(), kreis);
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
        return std::nullopt;
    }
}

} // namespace

std::int32_t naechsteBelegnummer(db::Database& db, Belegnummernkreis kreis)
{
    return zaehler::vergibFreieNummer(db, zaehlerOf(kreis));
}

std::optional<std::int32_t> Next_VendrakbestNummer()
{
    return shownOnFailure(Belegnummernkreis::Auftragsbestaetigung);
}

std::optional<std::int32_t> Next_LieferNummer()
{
    return shownOnFailure(Belegnummernkreis::Lieferschein);
}

} // namespace zv
