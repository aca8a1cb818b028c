#include "settings/FaktInp.h"
#include "platform/ui/window_placement.h"

#include "platform/ui/messages/error_box.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/editing/record_editor_fields.h"
#include "settings/price_mode.h"
#include "app/state/firm_session.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv
{

FaktInp::FaktInp(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Bitte wählen..."));
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Währung:"), this));
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(true);
    combo1_->addItems({QStringLiteral("EUR"), QStringLiteral("ATS"), QStringLiteral("SFR")});
    combo1_->setCurrentIndex(0);
    combo1_->lineEdit()->setMaxLength(5);
    ui::markAsUpperCaseField(combo1_);
    layout->addWidget(combo1_);
    layout->addWidget(new QLabel(QStringLiteral("Preisangaben (Artikel/Vendrakserfassung/Rechnung)"), this));
    brutto_ = new QRadioButton(QStringLiteral("Brutto"), this);
    netto_ = new QRadioButton(QStringLiteral("Netto"), this);
    brutto_->setObjectName(QStringLiteral("Option1_0"));
    netto_->setObjectName(QStringLiteral("Option1_1"));
    netto_->setChecked(true);
    layout->addWidget(brutto_);
    layout->addWidget(netto_);
    auto* weiter = new QPushButton(QStringLiteral("&Weiter"), this);
    weiter->setObjectName(QStringLiteral("EndButton"));
    weiter->setAutoDefault(false);
    layout->addWidget(weiter);
    connect(weiter, &QPushButton::clicked, this, &FaktInp::Weiter);
    ui::centreOnScreen(this);
}

void FaktInp::Weiter()
{
    const QString waehrung = combo1_->currentText().trimmed();
    if (waehrung.isEmpty()) {
        ui::information(QStringLiteral("Zuerst eine Währung eingeben, bzw. auswählen"));
        combo1_->setFocus();
        return;
    }
    if (ui::showMessage({.text = QStringLiteral("Sind Sie sicher ? (Kann nicht mehr geändert werden)"),
                         .buttons = ui::MessageButtons::YesNo}) != ui::MessageButton::Yes)
        return;
    try {
        speichereFakturierung(firmenDatenbank(), brutto_->isChecked(), waehrung);
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
        speichernFehlgeschlagen_ = true;
        return;
    }
    gespeichert_ = true;
    accept();
}

void FaktInp::reject()
{
    if (darfSchliessen())
        QDialog::reject();
}

void FaktInp::closeEvent(QCloseEvent* event)
{
    if (darfSchliessen())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

} // namespace zv
