#include "mail/MailText.h"

#include "app/state/dialog_colour.h"
#include "mail/bedienelemente.h"
#include "mail/mail_texte.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"
#include "platform/ui/window_placement.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

MailText::MailText(QWidget* parent) : MailText(parent, FormMailTextDatei) {}

MailText::MailText(QWidget* parent, const QString& dateiname) : QDialog(parent), dateiname_(dateiname)
{
    setWindowTitle(QStringLiteral("E-Mail-Text (Formulare)"));
    auto* layout = new QVBoxLayout(this);
    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* raster = new QGridLayout(Frame3);
    Text1 = new QLineEdit(Frame3);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(255);
    waehltBeimEintritt(Text1);
    Text2 = new QPlainTextEdit(Frame3);
    Text2->setObjectName(QStringLiteral("Text2"));
    raster->addWidget(new QLabel(QStringLiteral("Betreff:"), Frame3), 0, 0);
    raster->addWidget(Text1, 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Text:"), Frame3), 1, 0, Qt::AlignTop);
    raster->addWidget(Text2, 1, 1);
    layout->addWidget(Frame3);
    auto* knoepfe = new QHBoxLayout;
    SaveButton = new QPushButton(QStringLiteral("&Speichern"), this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    SaveButton->setAutoDefault(false);
    CancelButton = new QPushButton(QStringLiteral("&Abbrechen"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);
    knoepfe->addStretch();
    knoepfe->addWidget(SaveButton);
    knoepfe->addWidget(CancelButton);
    layout->addLayout(knoepfe);
    connect(SaveButton, &QPushButton::clicked, this, [this] {
        Save_eMailText();
        accept(); // also after a failed save
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setzeDialogFarbe(Frame3);
    Load_eMailText();
    resize(520, 360);
    ui::centreOnScreen(this);
}

bool MailText::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Text1->setFocus();
    return QDialog::event(event);
}

void MailText::Load_eMailText()
{
    Formulartext text;
    try {
        liesFormulartext(text, dateiname_);
    } catch (const std::exception& error) {
        Text1->setText(text.betreff);
        Text2->setPlainText(text.text);
        Fehler_Anzeigen(error);
        return;
    }
    Text1->setText(text.betreff);
    Text2->setPlainText(text.text);
}

void MailText::Save_eMailText()
{
    try {
        schreibeFormulartext({Text1->text(), Text2->toPlainText()}, dateiname_);
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
        return;
    }
    ui::showMessage({.text = QStringLiteral("Text gespeichert"), .icon = ui::MessageIcon::Information});
}

} // namespace zv
