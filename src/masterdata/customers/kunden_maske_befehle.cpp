// The customer commands the main window's menu, toolbar and keys run by name: browsing and editing,
// search, sort, overview, the start of a quote or order, and the settings files.
#include "masterdata/customers/KundenMaske.h"

#include "app/state/global_state.h"
#include "masterdata/customers/ListKunden.h"
#include "masterdata/selection/SeekForm.h"
#include "masterdata/selection/SortAusw.h"
#include "masterdata/customers/beleg_start.h"
#include "masterdata/kinds/kunden_regeln.h"
#include "masterdata/form/ueberblick_wahl.h"
#include "platform/format/date_text.h"
#include "platform/ui/messages/modal_dialog.h"

#include <utility>

namespace zv
{

void KundenMaske::baueBefehle()
{
    const auto beleg = [this](bool angebot) {
        return [this, angebot] {
            kundenbeleg(this, Kunden_Recordset(), angebot,
                        [this](const QDate& tag) { setBoxText(kunden::LBestellung, format::dateText(tag)); });
        };
    };
    const std::pair<const char*, std::function<void()>> befehle[] = {
        {"FirstDaten", [this] { FirstDaten(); }},
        {"PrevDaten", [this] { PrevDaten(); }},
        {"NextDaten", [this] { NextDaten(); }},
        {"LastDaten", [this] { LastDaten(); }},
        {"AddDaten", [this] { AddDaten(); }},
        {"EditDaten", [this] { EditDaten(); }},
        {"DelDaten", [this] { DelDaten(); }},
        {"SeekDaten",
         [this] { sucheMitDialog([this] { ui::execModal<SeekForm>(this); }, kunden::istSuchdatum); }},
        {"sucheBeenden", [this] { endSearch(); }},
        {"SortDaten",
         [this] {
             sortiereMitDialog([this] { ui::execModal<SortAusw>(this); },
                               [] { return kunden::gewaehlteSortierung(G()); });
         }},
        // The overview lists the customers in the default order, and the customers follow it.
        {"ViewDaten",
         [this] {
             zeigeUeberblick([this] { return ueberblickGewaehlt<ListKunden>(this); },
                             {.standardordnung = true, .ersterOhneTreffer = true});
         }},
        {"AngebotDaten", beleg(true)},
        {"BestellDaten", beleg(false)},
        {"Load_Sort_Conf", [this] { ladeSortierung(); }},
        {"Load_Feldname_Conf", [this] { ladeSchnellsuchfeld(); }},
        {"Save_Feldname_Conf", [this] { speichereSchnellsuchfeld(); }},
    };
    for (const auto& [name, befehl] : befehle) {
        commands().addCommand(QString::fromLatin1(name), befehl);
    }
}

} // namespace zv
