#include "settings/RabattAusw.h"
#include "platform/ui/window_placement.h"

#include "app/state/global_state.h"
#include "platform/ui/editing/record_editor_fields.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace zv
{

RabattAusw::RabattAusw(QWidget* parent) : QDialog(parent)
{
    // The result is cleared when the picker opens: closed by its frame, it hands back no discount
    // rather than the choice of an earlier document.
    G().Auswahl_Rabatt.clear();
    setWindowTitle(QStringLiteral("Rabatt auswählen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QGridLayout(this);
    auto* gruppe = new QButtonGroup(this);
    const std::array<QString, 4> texte = {QStringLiteral("Kein Rabatt"), G().Kunden_Rabatt1,
                                          G().Kunden_Rabatt2, G().Kunden_Rabatt3};
    for (int i = 0; i < 4; ++i) {
        option1_[i] = new QRadioButton(texte[i], this);
        option1_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        gruppe->addButton(option1_[i], i);
        layout->addWidget(option1_[i], i, 0);
        if (i > 0)
            layout->addWidget(new QLabel(QStringLiteral("%"), this), i, 1);
    }
    option1_[2]->setVisible(!G().Kunden_Rabatt2.isEmpty());
    option1_[3]->setVisible(!G().Kunden_Rabatt3.isEmpty());
    option1_[0]->setChecked(true);
    auto* weiter = new QPushButton(QStringLiteral("&Weiter"), this);
    weiter->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(weiter, 4, 0, 1, 2);
    connect(weiter, &QPushButton::clicked, this, &RabattAusw::Weiter);
    ui::centreOnScreen(this);
}

void RabattAusw::Weiter()
{
    G().Auswahl_Rabatt = QStringLiteral("0");
    for (int i = 1; i < 4; ++i) {
        if (option1_[i]->isChecked())
            G().Auswahl_Rabatt = option1_[i]->text();
    }
    accept();
}

} // namespace zv
