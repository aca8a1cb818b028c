#include "app/DatumAusw.h"

#include "app/dialog_placement.h"
#include "app/global_state.h"
#include "app/picker_fields.h"
#include "platform/format/date_text.h"
#include "platform/ui/key_navigation.h"
#include "platform/ui/message_box.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

DatumAusw::DatumAusw(QWidget* parent, QDate heute) : QDialog(parent), jahr_(heute.year())
{
    G().Dialog_Ergebnis = 0;
    G().Datum_Von.clear();
    G().Datum_Bis.clear();

    Text1[0] = new QLineEdit(QStringLiteral("01.01.") + QString::number(heute.year()), this);
    Text1[1] = new QLineEdit(format::dateText(heute), this);
    const Picker_Knoepfe knoepfe = Weiter_Abbrechen(this);
    OKButton = knoepfe.weiter;
    CancelButton = knoepfe.abbrechen;

    auto* felder = new QGridLayout;
    felder->addWidget(new QLabel(QStringLiteral("ab Rechnungsdatum:"), this), 0, 0);
    felder->addWidget(Text1[0], 0, 1);
    felder->addWidget(new QLabel(QStringLiteral("bis Rechnungsdatum:"), this), 1, 0);
    felder->addWidget(Text1[1], 1, 1);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(OKButton);
    zeile->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addLayout(zeile);

    ui::installKeyNavigation(this);
    for (QLineEdit* feld : Text1) {
        feld->installEventFilter(this);
        // A typed "," becomes "." at once.
        connect(feld, &QLineEdit::textEdited, this, [feld](const QString& text) {
            if (text.contains(QLatin1Char(','))) {
                const int cursor = feld->cursorPosition();
                feld->setText(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
                feld->setCursorPosition(cursor);
            }
        });
    }
    connect(OKButton, &QPushButton::clicked, this, &DatumAusw::weiter);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void DatumAusw::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Dialog_Platzieren(this, 3);
}

bool DatumAusw::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto* feld = qobject_cast<QLineEdit*>(watched)) {
            normalisiere(feld);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DatumAusw::normalisiere(QLineEdit* feld)
{
    if (feld->text().isEmpty()) {
        return;
    }
    feld->setText(format::NormalizeDate(feld->text(), jahr_).value_or(QString()));
}

void DatumAusw::weiter()
{
    // A box still holding the focus (Enter pressed in it) is normalised as if it had been left, so
    // the dates are always handed over as "dd.mm.yyyy".
    for (QLineEdit* feld : Text1) {
        normalisiere(feld);
    }
    const auto melde = [](const char* text, QLineEdit* feld) {
        ui::information(QString::fromUtf8(text));
        feld->setFocus();
    };
    if (Text1[0]->text().isEmpty()) {
        return melde("Zuerst ein Datum eingegeben", Text1[0]);
    }
    if (Text1[1]->text().isEmpty()) {
        return melde("Zuerst ein Datum eingegeben", Text1[1]);
    }
    if (!format::IsDate(Text1[0]->text())) {
        return melde("Zuerst ein gültiges Datum eingegeben", Text1[0]);
    }
    if (!format::IsDate(Text1[1]->text())) {
        return melde("Zuerst ein gültiges Datum eingegeben", Text1[1]);
    }
    G().Datum_Von = Text1[0]->text();
    G().Datum_Bis = Text1[1]->text();
    G().Dialog_Ergebnis = 1;
    accept();
}

} // namespace zv
