#include "settings/dialog_buttons.h"

#include "platform/ui/messages/error_box.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace zv
{

QPushButton* speichernUndAbbrechen(QDialog* dialog, QBoxLayout* layout)
{
    auto* buttons = new QHBoxLayout();
    auto* save = new QPushButton(QStringLiteral("&Speichern"), dialog);
    save->setObjectName(QStringLiteral("SaveButton"));
    auto* cancel = new QPushButton(QStringLiteral("&Abbrechen"), dialog);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    for (QPushButton* button : {save, cancel}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return save;
}

void speichereUndSchliesse(QDialog* dialog, const std::function<void()>& schreiben)
{
    if (ui::runTrapped(schreiben))
        dialog->accept();
}

} // namespace zv
