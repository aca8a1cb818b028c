#include "bookkeeping/konten_registration.h"

#include "app/window_registry.h"
#include "bookkeeping/AnlagenInp.h"
#include "bookkeeping/KonNrInp.h"
#include "bookkeeping/KontoAusw.h"
#include "platform/ui/error_box.h"
#include "platform/ui/modal_dialog.h"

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
