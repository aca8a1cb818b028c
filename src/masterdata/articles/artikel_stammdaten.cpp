/*
 * Turns the name of a menu item into an editor, runs it and reports which part of an article
 * window is out of date afterwards. stammdatenmenue builds one command per item; a command passes
 * its name to bearbeiteStammdaten and picks the callbacks of the Stammdatenanzeige by the
 * Geaendert it gets back. The item name is the key throughout: it selects the editor, the
 * registered window and, through codelisteZu, the list to fill again. A new item therefore has to
 * be spelled alike in the menu table and in the branch that handles it.
 */
#include "masterdata/articles/artikel_stammdaten.h"

#include "app/state/firm_session.h"
#include "app/state/firm_settings.h"
#include "app/state/window_registry.h"
#include "masterdata/articles/FarbenInp.h"
#include "masterdata/form/ListenEditor.h"
#include "masterdata/kinds/artikel_daten.h"
#include "masterdata/articles/artikel_listen.h"
#include "masterdata/form/freifInp.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/modal_dialog.h"

namespace zv::artikel
{

Geaendert bearbeiteStammdaten(const QString& menuepunkt, QWidget* parent)
{
    // The table holds functions, not finished lists, so a ListenArt is built just for the item
    // that matches.
    const std::pair<const char*, ListenArt (*)()> listen[] = {{"mnuStammEinheit", &masseinheitenListe},
                                                              {"mnuStammGroesse", &groessenListe},
                                                              {"mnuStammArtGruppe", &artikelgruppenListe},
                                                              {"mnuStammUnterGruppe", &untergruppenListe}};
    bool geoeffnet = false;
    for (const auto& [name, art] : listen) {
        if (menuepunkt == QLatin1String(name)) {
            ListenEditor editor(art(), parent);
            ui::execModal(editor);
            geoeffnet = true;
        }
    }
    if (menuepunkt == QLatin1String("mnuStammFarben")) {
        FarbenInp editor(parent);
        ui::execModal(editor);
        geoeffnet = true;
    }
    if (menuepunkt == QLatin1String("mnuStammFreifeld")) {
        {
            // The inner block destroys the dialog before the captions are read again.
            freifInp2 editor(parent);
            ui::execModal(editor);
        }
        // The captions again, whether saved or not.
        liesFreifelderArtikel(firmenDatenbank());
        return Geaendert::Beschriftungen;
    }
    // Names without an editor of their own here, such as "mnuStammUstGruppe" and
    // "mnuStammNachkomma", are opened through the window registry.
    if (!geoeffnet) {
        openWindow(menuepunkt, parent);
    }
    // The window for the decimal places was already opened by the registry call above. A load
    // error is shown, and the result is still Formate.
    if (menuepunkt == QLatin1String("mnuStammNachkomma")) {
        // The firm settings' loader owns the formats.
        const Firmeneinstellungen geladen = ladeFirmeneinstellungen(firmenDatenbank(), {Firmenteil::Formate});
        if (!geladen.fehler.empty()) {
            Fehler_Anzeigen(ladefehlerMeldung(geladen.fehler));
        }
        return Geaendert::Formate;
    }
    // Also the result for windows opened by name, so a caller can't take it as proof that a code
    // list belongs to the item.
    return Geaendert::Liste;
}

ui::CommandEntry stammdatenmenue(QWidget* parent, Stammdatenanzeige anzeige)
{
    const std::pair<const char*, const char*> punkte[] = {
        {"mnuStammEinheit", "Maßeinheit"},      {"mnuStammGroesse", "Grösse"},
        {"mnuStammFarben", "Farben"},           {"mnuStammUstGruppe", "Umsatzsteuergruppe"},
        {"mnuStammArtGruppe", "Artikelgruppe"}, {"mnuStammUnterGruppe", "Untergruppe"},
        {"mnuStammFreifeld", "Freifeld-Namen"}, {"mnuStammNachkomma", "Nachkomma-Stellen"}};
    // The callbacks are moved into the closure, and each menu entry holds a copy of it, because
    // the entries are used after this function has returned.
    const auto bearbeite = [parent, anzeige = std::move(anzeige)](const QString& punkt) {
        ui::runTrapped([&] {
            const Geaendert geaendert = bearbeiteStammdaten(punkt, parent);
            if (geaendert == Geaendert::Beschriftungen) {
                anzeige.beschriftungen();
            } else if (geaendert == Geaendert::Liste) {
                // An item without a code list refreshes the article alone. Otherwise the box is
                // filled first, so the article is shown against the new entries.
                if (const Codeliste* liste = codelisteZu(punkt)) {
                    anzeige.liste(liste->box, eintraege(firmenDatenbank(), *liste, liste->nachladeIndex));
                }
                anzeige.artikel();
            }
        });
    };
    std::vector<ui::CommandEntry> menue;
    for (const auto& [name, text] : punkte) {
        const QString punkt = QString::fromLatin1(name);
        menue.push_back(ui::item(name, text, [bearbeite, punkt] { bearbeite(punkt); }));
    }
    return ui::menu("mnuStamm", "&Stammdaten", std::move(menue), 2);
}

} // namespace zv::artikel
