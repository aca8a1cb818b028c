#include "banking/banks/BanknameInp.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "banking/banks/fenster_teile.h"
#include "banking/banks/firmenbanken_tabelle.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/editing/record_editor_fields.h"
#include "platform/ui/window_placement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::banking
{

BanknameInp::BanknameInp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BanknameInp"));
    setWindowTitle(QStringLiteral("Banknamen eingeben"));
    setzeDialogFarbe(this);

    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(10);
    raster->setVerticalSpacing(8);
    const char* ueberschriften[] = {"Bankname:", "BIC:", "IBAN:"};
    const int ueberschriftNummer[] = {1, 0, 2};
    for (int spalte = 0; spalte < 3; ++spalte) {
        auto* label = new QLabel(QString::fromLatin1(ueberschriften[spalte]), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(ueberschriftNummer[spalte]));
        raster->addWidget(label, 0, spalte + 1);
    }
    const int breiten[] = {34, 13, 30};
    for (int bank = 0; bank < 5; ++bank) {
        auto* label = new QLabel(QStringLiteral("Bank%1:").arg(bank + 1), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(bank + 3));
        raster->addWidget(label, bank + 1, 0);
        for (int spalte = 0; spalte < 3; ++spalte) {
            const int i = 3 * bank + spalte;
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("Text1_%1").arg(i));
            box->setMaxLength(banknamenFeldgroesse(i));
            ui::widenForCharacters(box, breiten[spalte]);
            if (spalte > 0)
                ui::markAsUpperCaseField(box);
            raster->addWidget(box, bank + 1, spalte + 1);
            text1_[std::size_t(i)] = box;
        }
    }
    raster->setColumnStretch(1, 3);
    raster->setColumnStretch(3, 2);

    saveButton_ = befehlsknopf(this, QStringLiteral("SaveButton"), QStringLiteral("&Speichern"), 110);
    cancelButton_ = befehlsknopf(this, QStringLiteral("CancelButton"), QStringLiteral("&Abbrechen"), 110);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(saveButton_);
    knoepfe->addWidget(cancelButton_);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 18, 18, 14);
    spalte->addLayout(raster);
    spalte->addSpacing(14);
    spalte->addLayout(knoepfe);

    for (int i = 1; i < Banknamen_Felder; ++i)
        setTabOrder(text1_[std::size_t(i - 1)], text1_[std::size_t(i)]);
    setTabOrder(text1_.back(), saveButton_);
    setTabOrder(saveButton_, cancelButton_);
    ui::installKeyNavigation(this);

    connect(saveButton_, &QPushButton::clicked, this, [this] { speichern(); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    laden();
    ui::centreOnScreen(this);
}

void BanknameInp::laden()
{
    ui::runTrapped([this] {
        const Banknamen werte = liesBanknamen(firmenDatenbank());
        for (int i = 0; i < Banknamen_Felder; ++i)
            text1_[std::size_t(i)]->setText(werte[std::size_t(i)]);
    });
}

void BanknameInp::speichern()
{
    Banknamen werte;
    for (int i = 0; i < Banknamen_Felder; ++i)
        werte[std::size_t(i)] = text1_[std::size_t(i)]->text();
    // A failed save keeps the window and what was typed: the banks are neither lost nor half written.
    if (ui::runTrapped([&] { speichereBanknamen(firmenDatenbank(), werte); }))
        accept();
}

void BanknameInp::keyPressEvent(QKeyEvent* event)
{
    // Enter moves on (the key navigation); it never presses a button of the dialog.
    if (ui::isEnterKey(event->key()))
        return;
    QDialog::keyPressEvent(event);
}

} // namespace zv::banking
