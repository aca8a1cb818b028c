#include "app/DatumAusw.h"

#include "app/global_state.h"
#include "platform/format/date_text.h"
#include "platform/ui/message_box.h"

#include <QEvent>
#include <QLineEdit>

namespace zv
{

DatumAusw::DatumAusw(QWidget* parent, QDate heute) : pickerDialog(parent, false, 3), jahr_(heute.year())
{
    G().Datum_Von.clear();
    G().Datum_Bis.clear();
    Text1[0] = new QLineEdit(QStringLiteral("01.01.") + QString::number(heute.year()), this);
    Text1[1] = new QLineEdit(format::dateText(heute), this);
    Feld(QStringLiteral("ab Rechnungsdatum:"), Text1[0]);
    Feld(QStringLiteral("bis Rechnungsdatum:"), Text1[1]);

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
}

bool DatumAusw::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto* feld = qobject_cast<QLineEdit*>(watched)) {
            normalisiere(feld);
        }
    }
    return pickerDialog::eventFilter(watched, event);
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
    // A box still holding the focus (OK pressed by its access key) is normalised as if it had been
    // left, so the dates are always handed over as "dd.mm.yyyy".
    for (QLineEdit* feld : Text1) {
        normalisiere(feld);
    }
    const auto melde = [](const QString& text, QLineEdit* feld) {
        ui::information(text);
        feld->setFocus();
    };
    for (QLineEdit* feld : Text1) {
        if (feld->text().isEmpty()) {
            return melde(QStringLiteral("Zuerst ein Datum eingegeben"), feld);
        }
    }
    for (QLineEdit* feld : Text1) {
        if (!format::IsDate(feld->text())) {
            return melde(QStringLiteral("Zuerst ein gültiges Datum eingegeben"), feld);
        }
    }
    G().Datum_Von = Text1[0]->text();
    G().Datum_Bis = Text1[1]->text();
    G().Dialog_Ergebnis = 1;
    accept();
}

} // namespace zv
