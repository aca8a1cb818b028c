#include "app/dialogs/betragsfeld.h"

#include "platform/ui/messages/input_hint.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace zv
{

namespace
{

class Betragsfilter : public QObject
{
  public:
    explicit Betragsfilter(QLineEdit* box) : QObject(box), box_(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (taste->text() != QLatin1String(".") && taste->text() != QLatin1String(","))
            return false;
        if (box_->isReadOnly())
            return false;
        trennerInBetragsbox(box_);
        return true;
    }

  private:
    QLineEdit* box_;
};

} // namespace

void richteBetragsboxEin(QLineEdit* box)
{
    box->installEventFilter(new Betragsfilter(box));
}

void trennerInBetragsbox(QLineEdit* box)
{
    const QString text = box->text();
    const qsizetype komma = text.lastIndexOf(QLatin1Char(','));
    const bool amEnde = !box->hasSelectedText() && box->cursorPosition() == text.size();
    bool tausender = amEnde && komma > 0 && text.size() - komma - 1 == 3 && text.at(komma - 1).isDigit();
    for (qsizetype i = komma + 1; tausender && i < text.size(); ++i)
        tausender = text.at(i).isDigit();
    if (!tausender) {
        box->insert(QStringLiteral(","));
        return;
    }
    QString neu = text;
    neu[komma] = QLatin1Char('.');
    box->setText(neu + QLatin1Char(','));
}

QString keinBetragHinweis(const QString& getippt)
{
    return QStringLiteral(
               "\"%1\" ist kein Betrag: ein Betrag wird als Zahl eingegeben, zum Beispiel 1.190,00.")
        .arg(getippt.trimmed());
}

bool erklaereVerworfenenBetrag(QLineEdit* box, const QString& getippt)
{
    if (!box->text().isEmpty() || getippt.trimmed().isEmpty())
        return false;
    ui::explainInput(box, keinBetragHinweis(getippt));
    box->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace zv
