#include "bookkeeping/accounts/konten_registration.h"

#include "app/state/window_registry.h"
#include "bookkeeping/accounts/AnlagenInp.h"
#include "bookkeeping/accounts/KonNrInp.h"
#include "bookkeeping/accounts/KontoAusw.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/modal_dialog.h"

namespace zv
{

namespace
{

template <typename Window> void zeigeModal(QWidget* parent)
{
    ui::runTrapped([&] {
        Window window(parent);
        ui::execModal(window);
    });
}

} // namespace

void registerAccountWindows()
{
    registerWindow(QStringLiteral("mnuStammKonten"), &zeigeModal<KonNrInp>, WindowNeeds::Firm);
    registerWindow(QStringLiteral("mnuStammAnlagen"), &zeigeModal<AnlagenInp>, WindowNeeds::Firm);
    // The account reports set Dialog_Ergebnis to 0, open the picker and read Auswahl_Kontonummer and
    // Auswahl_Titel when it is 1 afterwards.
    registerWindow(
        QStringLiteral("KontoAusw"), [](QWidget* parent) { waehleKonto(parent); }, WindowNeeds::Firm);
}

} // namespace zv
