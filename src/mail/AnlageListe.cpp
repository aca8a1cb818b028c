#include "mail/AnlageListe.h"

#include "app/dialogs/frmDlgOpen.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QKeyEvent>

namespace zv
{

AnlageListe::AnlageListe(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("List1"));
    setMaximumHeight(fontMetrics().height() * 2);
}

void AnlageListe::waehleAnlage()
{
    if (count() > 0) {
        ui::showMessage(
            {.text = QStringLiteral("Nur eine Anlage erlaubt"), .icon = ui::MessageIcon::Information});
        return;
    }
    std::optional<QString> pfad;
    if (!ui::runTrapped([&] {
            pfad = dateiDialog(this, QStringLiteral("Anlage auswählen"), QStringLiteral("*.*"), false);
        }))
        return;
    if (pfad)
        setzeAnlage(*pfad);
}

void AnlageListe::entferneAnlage()
{
    if (count() > 0)
        delete takeItem(0);
}

QString AnlageListe::anlage() const
{
    return count() > 0 ? item(0)->text() : QString();
}

void AnlageListe::setzeAnlage(const QString& pfad)
{
    clear();
    addItem(pfad);
}

void AnlageListe::keyReleaseEvent(QKeyEvent* event)
{
    const auto umschalter = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (event->key() == Qt::Key_Delete && !(event->modifiers() & umschalter) && currentItem() &&
        currentItem()->isSelected()) {
        delete takeItem(currentRow());
        return;
    }
    QListWidget::keyReleaseEvent(event);
}

} // namespace zv
