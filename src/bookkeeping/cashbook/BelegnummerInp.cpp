#include "bookkeeping/cashbook/BelegnummerInp.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "bookkeeping/store/kassen_vorgaben.h"
#include "bookkeeping/cashbook/knopfleiste.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace zv::kasse
{

BelegnummerInp::BelegnummerInp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BelegnummerInp"));
    setWindowTitle(QStringLiteral("Belegnummer eingeben"));
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(15);
    text1_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), text1_));
    text1_->setMinimumWidth(text1_->fontMetrics().horizontalAdvance(QString(18, QLatin1Char('0'))));
    saveButton_ = new QPushButton(QStringLiteral("&Speichern"), this);
    saveButton_->setObjectName(QStringLiteral("SaveButton"));
    cancelButton_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Belegnummer:"), this);
    label->setBuddy(text1_);
    zeile->addWidget(label);
    zeile->addWidget(text1_, 1);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(18, 16, 18, 14);
    haupt->addLayout(zeile);
    haupt->addSpacing(12);
    haupt->addLayout(knopfleiste(saveButton_, cancelButton_));
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(saveButton_, &QPushButton::clicked, this, [this] {
        if (text1_->text().isEmpty()) {
            ui::showMessage({.text = QStringLiteral("Zuerst eine Belegnummer eingeben")});
            text1_->setFocus();
            return;
        }
        if (ui::runTrapped([this] { speichereAnfangsbelegnummer(firmenDatenbank(), text1_->text()); }))
            accept();
    });
    setzeDialogFarbe(this);
    ui::runTrapped([this] { text1_->setText(ladeAnfangsbelegnummer(firmenDatenbank())); });
    ui::centreOnScreen(this);
}

} // namespace zv::kasse
