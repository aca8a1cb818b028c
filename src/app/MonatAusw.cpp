#include "app/MonatAusw.h"

#include "app/dialog_placement.h"
#include "app/global_state.h"
#include "app/picker_fields.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/message_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

MonatAusw::MonatAusw(QWidget* parent, QDate heute) : QDialog(parent)
{
    G().Dialog_Ergebnis = 0;
    setWindowTitle(QStringLiteral("Zeitspanne und Jahr eingeben"));
    Combo1 = Monatsliste(this, 1);
    Combo2 = Monatsliste(this, 12);
    Text1 = Jahrfeld(this, heute.year());
    const Picker_Knoepfe knoepfe = Weiter_Abbrechen(this);
    OKButton = knoepfe.weiter;
    CancelButton = knoepfe.abbrechen;

    auto* felder = new QGridLayout;
    felder->addWidget(new QLabel(QStringLiteral("von Monat:"), this), 0, 0);
    felder->addWidget(Combo1, 0, 1);
    felder->addWidget(new QLabel(QStringLiteral("bis Monat:"), this), 1, 0);
    felder->addWidget(Combo2, 1, 1);
    felder->addWidget(new QLabel(QStringLiteral("für das Jahr:"), this), 2, 0);
    felder->addWidget(Text1, 2, 1);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(OKButton);
    zeile->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Ueberblick_Label(this));
    layout->addLayout(felder);
    layout->addLayout(zeile);

    ui::installKeyNavigation(this);
    connect(OKButton, &QPushButton::clicked, this, &MonatAusw::weiter);
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        G().Dialog_Ergebnis = 0;
        reject();
    });
}

void MonatAusw::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Dialog_Platzieren(this);
}

void MonatAusw::weiter()
{
    if (Combo1->currentIndex() < 0 || Combo2->currentIndex() < 0) {
        ui::showMessage({.text = QStringLiteral("zuerst Monat auswählen")});
        return;
    }
    if (Combo2->currentIndex() < Combo1->currentIndex()) {
        ui::showMessage({.text = QStringLiteral("Falsche Eingabe der Monate")});
        return;
    }
    if (Text1->text().isEmpty()) {
        ui::showMessage({.text = QStringLiteral("Zuerst Jahrzahl eingeben")});
        return;
    }
    G().Monat_Von = Combo1->currentIndex() + 1;
    G().Monat_Bis = Combo2->currentIndex() + 1;
    G().Auswahl_Jahr = Text1->text().toInt();
    G().Dialog_Ergebnis = 1;
    accept();
}

} // namespace zv
