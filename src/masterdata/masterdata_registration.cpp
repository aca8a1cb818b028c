#include "masterdata/masterdata_registration.h"

#include "app/state/customer_panel_hook.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "masterdata/articles/ArtikelInp.h"
#include "masterdata/contacts/DatumAusw8.h"
#include "masterdata/selection/DefListe1.h"
#include "masterdata/prints/Druckdialog.h"
#include "masterdata/selection/FilterEditor.h"
#include "masterdata/contacts/KontaktInp.h"
#include "masterdata/customers/KundenMaske.h"
#include "masterdata/suppliers/LieferantInp.h"
#include "masterdata/form/ListenEditor.h"
#include "masterdata/customers/PlzInp.h"
#include "masterdata/selection/PrintAusw.h"
#include "masterdata/selection/SortInp.h"
#include "masterdata/employees/VSProvision1.h"
#include "masterdata/employees/VerkAusw.h"
#include "masterdata/employees/VerkInp.h"
#include "masterdata/prints/Vorgabeneditor.h"
#include "masterdata/form/freifInp.h"
#include "masterdata/contacts/kontakt_regeln.h"
#include "masterdata/customers/kunden_export.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "masterdata/customers/plz_import_befehl.h"
#include "masterdata/selection/row_selection.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"

namespace zv
{

namespace
{
KundenMaske* maskeVon(QWidget* parent)
{
    if (!parent) {
        return nullptr;
    }
    if (auto* maske = qobject_cast<KundenMaske*>(parent)) {
        return maske;
    }
    return parent->window()->findChild<KundenMaske*>();
}

// A lookup-list command: the editor, then the customer boxes' lists again and the customer anew.
// "Gruppennamen eingeben" and "Stichworte eingeben" pass over errors; the other two show the first.
void registriereListe(const char* menuepunkt, ListenArt (*art)(), bool fehlerUebergehen)
{
    registerWindow(
        QString::fromLatin1(menuepunkt),
        [art, fehlerUebergehen](QWidget* parent) {
            auto schritt = [fehlerUebergehen](const std::function<void()>& koerper) {
                if (fehlerUebergehen) {
                    try {
                        koerper();
                    } catch (...) {
                    }
                    return true;
                }
                return ui::runTrapped(koerper);
            };
            if (!schritt([&] {
                    ListenEditor editor(art(), parent);
                    ui::execModal(editor);
                })) {
                return;
            }
            if (KundenMaske* maske = maskeVon(parent)) {
                schritt([&] { maske->firmenteilNeuLaden(Firmenteil::Auswahllisten); });
            }
        },
        WindowNeeds::Firm);
}
} // namespace

void registerMasterdataWindows()
{
    registerCustomerRecordHalfFactory(
        [](QWidget* parent) -> CustomerRecordHalf* { return new KundenMaske(parent); });
    registerCustomerPrintHandOver(
        [](const QString& kundennummer) { RowSelection::current(customerKind(), kundennummer).handOver(); });

    registriereListe("mnuWorkAnreden", &anredeListe, false);
    registriereListe("mnuWorkBriefAnreden", &briefanredeListe, false);
    registriereListe("mnuWorkGrNamen1", &gruppennamenListe, true);
    registriereListe("mnuWorkStichworte1", &stichwortListe, true);

    registerWindow(
        QStringLiteral("mnuWorkFreifeld1"),
        [](QWidget* parent) {
            ui::runTrapped([parent] {
                G().Dialog_Ergebnis = 1;
                {
                    freifInp editor(parent);
                    ui::execModal(editor);
                }
                if (KundenMaske* maske = maskeVon(parent)) {
                    maske->firmenteilNeuLaden(Firmenteil::Freifelder);
                }
            });
        },
        WindowNeeds::Firm);
    registerWindow(
        QStringLiteral("mnuWorkAusbl1"),
        [](QWidget* parent) {
            try {
                DefListe1 dialog(kundenAusblendung(), parent);
                ui::execModal(dialog);
            } catch (...) {
            }
            try {
                if (KundenMaske* maske = maskeVon(parent)) {
                    maske->firmenteilNeuLaden(Firmenteil::Ausblenden);
                }
            } catch (...) {
            }
        },
        WindowNeeds::Firm);
    registerWindow(
        QStringLiteral("mnuWorkKunExp1"), [](QWidget* parent) { kunden::exportiereKunden(parent, 1); },
        WindowNeeds::Firm);
    registerWindow(
        QStringLiteral("mnuWorkKunExp2"), [](QWidget* parent) { kunden::exportiereKunden(parent, 2); },
        WindowNeeds::Firm);
    registerWindow(
        QStringLiteral("mnuArtikel"),
        [](QWidget* parent) {
            try {
                ArtikelInp fenster(parent);
                ui::execModal(fenster);
            } catch (...) {
            }
            if (parent) {
                parent->window()->activateWindow();
            }
        },
        WindowNeeds::Firm);
    registerWindow(
        QStringLiteral("mnuLieferant"),
        [](QWidget* parent) {
            ui::runTrapped([parent] {
                LieferantInp fenster(parent);
                ui::execModal(fenster);
            });
        },
        WindowNeeds::Firm);
    registerWindow(
        QStringLiteral("mnuStammVerkäufer"),
        [](QWidget* parent) {
            ui::runTrapped([parent] {
                VerkInp fenster(parent);
                ui::execModal(fenster);
            });
        },
        WindowNeeds::Firm);
    // The contact log of the customer the main window handed over in Kontakt_Kundennummer.
    registerWindow(
        QStringLiteral("KontaktInp"),
        [](QWidget* parent) {
            ui::runTrapped([parent] {
                KontaktInp fenster(parent);
                ui::execModal(fenster);
            });
        },
        WindowNeeds::Firm);
    registerWindow(
        QStringLiteral("mnuKontakteDel"), [](QWidget* parent) { loescheAlteKontakte(parent); },
        WindowNeeds::Firm);
    registerWindow(
        QStringLiteral("mnuKonStichworte"),
        [](QWidget* parent) {
            ui::runTrapped([parent] {
                ListenEditor editor(kontakte::stichwortListe(), parent);
                editor.setObjectName(QStringLiteral("KonStichwInp"));
                ui::execModal(editor);
            });
        },
        WindowNeeds::Firm);
    // The employee and period choice and the commission report, for the command that opens them.
    registerWindow(
        QStringLiteral("VerkAusw"),
        [](QWidget* parent) {
            ui::runTrapped([parent] {
                VerkAusw dialog(parent);
                ui::execModal(dialog);
            });
        },
        WindowNeeds::Firm);
    registerWindow(
        QStringLiteral("VSProvision1"),
        [](QWidget* parent) { ui::runTrapped([parent] { zeigeProvisionsbericht(parent); }); },
        WindowNeeds::Firm);
    // The editors of the suppliers' own orders and saved filters and of the articles' saved filters,
    // for the print dialogs that offer them.
    registerWindow(QStringLiteral("LftSortInp"), [](QWidget* parent) {
        LftSortInp editor(parent);
        ui::execModal(editor);
    });
    registerWindow(QStringLiteral("Filter_Lieferanten"), [](QWidget* parent) {
        Filter_Lieferanten editor(parent);
        ui::execModal(editor);
    });
    registerWindow(QStringLiteral("Filter_Artikel"), [](QWidget* parent) {
        Filter_Artikel editor(parent);
        ui::execModal(editor);
    });
    // The customers' and employees' saved filters and marking grids, for the serial mails.
    registerWindow(QStringLiteral("Filter_Kunden"), [](QWidget* parent) {
        Filter_Kunden editor(parent);
        ui::execModal(editor);
    });
    registerWindow(QStringLiteral("Filter_Mitarbeiter"), [](QWidget* parent) {
        Filter_Mitarbeiter editor(parent);
        ui::execModal(editor);
    });
    registerWindow(QStringLiteral("PrintAusw3"), [](QWidget* parent) {
        PrintAusw3 raster(parent);
        ui::execModal(raster);
    });
    registerWindow(QStringLiteral("PrintAusw6"), [](QWidget* parent) {
        PrintAusw6 raster(parent);
        ui::execModal(raster);
    });
    registerWindow(QStringLiteral("PrintAusw4"), [](QWidget* parent) {
        PrintAusw4 raster(parent);
        ui::execModal(raster);
    });
    registerWindow(QStringLiteral("PrintAusw5"), [](QWidget* parent) {
        PrintAusw5 raster(parent);
        ui::execModal(raster);
    });
    // The label and list dialogs of customers, employees, suppliers and articles.
    for (const Druckdialogart& art : druckdialogarten()) {
        registerWindow(
            art.fenster,
            [&art](QWidget* parent) {
                Druckdialog dialog(art, parent);
                ui::execModal(dialog);
            },
            WindowNeeds::Firm);
    }
    // The main window's "Etiketten" and "Listen" open the customers' dialogs.
    for (const auto& [menuepunkt, fenster] :
         {std::pair{"mnuWorkEtk", "Etiketten"}, std::pair{"mnuWorkListen", "Listen"}}) {
        const Druckdialogart& art = druckdialogart(QString::fromLatin1(fenster));
        registerWindow(
            QString::fromLatin1(menuepunkt),
            [&art](QWidget* parent) {
                Druckdialog dialog(art, parent);
                ui::execModal(dialog);
            },
            WindowNeeds::Firm);
    }
    // The editors of the layout presets, one per table.
    for (const Vorgabenart& art : vorgabenarten()) {
        registerWindow(
            art.fenster,
            [&art](QWidget* parent) {
                Vorgabeneditor editor(art, parent);
                ui::execModal(editor);
            },
            WindowNeeds::Firm);
    }
    registerWindow(QStringLiteral("mnuStammPlzImport"), [](QWidget* parent) { Plz_Import(parent); });
    registerWindow(
        QStringLiteral("mnuStammPlzInp"),
        [](QWidget* parent) {
            PlzInp dialog(parent);
            ui::execModal(dialog);
        },
        WindowNeeds::Firm);
}

} // namespace zv
