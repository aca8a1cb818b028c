#include "printing/lft_druck_registration.h"

#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "documents/editor/FormAusw.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/messages/modal_dialog.h"
#include "printing/Lft_Formausw.h"
#include "printing/lft_formular_designer.h"

namespace zv
{

void registerSupplierPrintWindows()
{
    registerWindow(QStringLiteral("LftFormAusw"), [](QWidget* parent) {
        ui::runTrapped([parent] {
            FormAusw fenster(parent, FormAusw::Vorgaben::Lieferantenbestellungen);
            ui::execModal(fenster);
        });
    });
    registerWindow(QStringLiteral("Lft_Formausw"), [](QWidget* parent) {
        ui::runTrapped([parent] {
            druck::Lft_Formausw fenster(parent);
            ui::execModal(fenster);
        });
    });
    registerWindow(QStringLiteral("mnuBestellDesigner"), [](QWidget* parent) {
        report::ReportControl control;
        druck::Lft_Formular_Designer(parent, control);
    });
}

} // namespace zv
