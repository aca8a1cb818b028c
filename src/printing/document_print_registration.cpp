#include "printing/document_print_registration.h"

#include "app/state/window_registry.h"
#include "documents/editor/eingabe_vorschau.h"
#include "platform/ui/messages/modal_dialog.h"
#include "printing/Vorschau.h"
#include "printing/belegliste.h"
#include "printing/formular_designer.h"

namespace zv
{

void registerDocumentPrintWindows()
{
    belege::setzeEingabevorschau([](QWidget* parent, const belege::Eingabekopf& kopf) {
        Vorschau fenster(kopf, parent);
        ui::execModal(fenster);
    });
    const auto designer = [](druck::Designerbefehl befehl) {
        return [befehl](QWidget* parent) { druck::starteDesigner(parent, befehl); };
    };
    registerWindow(QStringLiteral("mnuVendrakFormDesign"), designer(druck::Designerbefehl::Belegformulare));
    registerWindow(QStringLiteral("mnuVendrakDesign3"), designer(druck::Designerbefehl::Mahnformulare));
    registerWindow(QStringLiteral("mnuVendrakDesign2"), designer(druck::Designerbefehl::Belegliste));
    registerWindow(QStringLiteral("mnuListDesigner1"), designer(druck::Designerbefehl::FreieListe));
    registerWindow(QStringLiteral("mnuVendrakPrint2"),
                   [](QWidget* parent) { druck::druckeBelegliste(parent); });
}

} // namespace zv
