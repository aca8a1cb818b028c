#include "letters/editor/briefdrucker.h"

#include "platform/ui/messages/modal_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace zv::briefe
{

std::unique_ptr<QPrinter> waehleDrucker(QWidget* parent, const QString& titel)
{
    auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drucker->setDocName(titel);
    drucker->setFullPage(true);
    QPrintDialog dialog(drucker.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    if (ui::execModal(dialog) != QDialog::Accepted) {
        return nullptr;
    }
    return drucker;
}

} // namespace zv::briefe
