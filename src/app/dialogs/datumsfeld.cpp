#include "app/dialogs/datumsfeld.h"

#include "platform/format/date_text.h"
#include "platform/ui/messages/input_hint.h"
#include "platform/ui/messages/message_box.h"

#include <QEvent>
#include <QLineEdit>

namespace zv
{

namespace
{

class Datumsfilter : public QObject
{
  public:
    Datumsfilter(QLineEdit* feld, int jahr) : QObject(feld), feld_(feld), jahr_(jahr) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == feld_ && event->type() == QEvent::FocusOut)
            normalisiereDatumsfeld(feld_, jahr_);
        return false;
    }

  private:
    QLineEdit* feld_;
    int jahr_;
};

} // namespace

void richteDatumsfeldEin(QLineEdit* feld, int jahr)
{
    feld->installEventFilter(new Datumsfilter(feld, jahr));
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld](const QString& text) {
        if (text.contains(QLatin1Char(','))) {
            const int cursor = feld->cursorPosition();
            feld->setText(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
            feld->setCursorPosition(cursor);
        }
    });
}

void normalisiereDatumsfeld(QLineEdit* feld, int jahr)
{
    verlasseDatumsbox(feld, jahr);
}

QString keinDatumHinweis(const QString& getippt)
{
    return QStringLiteral("\"%1\" ist kein gültiges Datum: ein Datum wird als TT.MM.JJJJ eingegeben, "
                          "zum Beispiel 31.01.2026.")
        .arg(getippt.trimmed());
}

void verlasseDatumsbox(QLineEdit* feld, std::optional<int> jahr)
{
    const QString getippt = feld->text();
    if (getippt.isEmpty())
        return;
    const std::optional<QString> datum =
        jahr ? format::NormalizeDate(getippt, *jahr) : format::NormalizeDate(getippt);
    feld->setText(datum.value_or(QString()));
    if (!datum)
        ui::explainInput(feld, keinDatumHinweis(getippt));
}

bool pruefeDatumsfelder(std::initializer_list<QLineEdit*> felder)
{
    const auto melde = [](const QString& text, QLineEdit* feld) {
        ui::information(text);
        feld->setFocus();
        return false;
    };
    for (QLineEdit* feld : felder) {
        if (feld->text().isEmpty())
            return melde(QStringLiteral("Zuerst ein Datum eingegeben"), feld);
    }
    for (QLineEdit* feld : felder) {
        if (!format::IsDate(feld->text()))
            return melde(QStringLiteral("Zuerst ein gültiges Datum eingegeben"), feld);
    }
    return true;
}

} // namespace zv
