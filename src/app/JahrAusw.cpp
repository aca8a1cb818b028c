#include "app/JahrAusw.h"

#include "app/dialog_placement.h"
#include "app/global_state.h"
#include "app/picker_fields.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/message_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

JahrAusw::JahrAusw(QWidget* parent, QDate heute) : QDialog(parent)
{
    G().Dialog_Ergebnis = 0;
    Text1 = Jahrfeld(this, heute.year());
    const Picker_Knoepfe knoepfe = Weiter_Abbrechen(this);
    OKButton = knoepfe.weiter;
    CancelButton = knoepfe.abbrechen;

    auto* feld = new QHBoxLayout;
    feld->addWidget(new QLabel(QStringLiteral("für das Jahr:"), this));
    feld->addWidget(Text1);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(OKButton);
    zeile->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ueberblick_Label(this));
    layout->addLayout(feld);
    layout->addLayout(zeile);

    ui::installKeyNavigation(this);
    connect(OKButton, &QPushButton::clicked, this, &JahrAusw::weiter);
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        G().Dialog_Ergebnis = 0;
        reject();
    });
}

void JahrAusw::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Dialog_Platzieren(this);
}

void JahrAusw::weiter()
{
    if (Text1->text().isEmpty()) {
        ui::showMessage({.text = QStringLiteral("Zuerst Jahrzahl eingeben")});
        return;
    }
    if (Text1->text().size() < 4) {
        ui::showMessage({.text = QStringLiteral("Bitte vierstellige Jahrzahl eingeben")});
        return;
    }
    G().Auswahl_Jahr = Text1->text().toInt();
    G().Dialog_Ergebnis = 1;
    accept();
}

} // namespace zv
