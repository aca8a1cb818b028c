#include "mail/bedienelemente.h"

#include "platform/ui/messages/message_box.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace zv
{
namespace
{

class AuswahlBeimEintritt : public QObject
{
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        return false;
    }
};

} // namespace

QPushButton* mailKnopf(const QString& text, const char* name, QWidget* parent, const QString& tipp)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setToolTip(tipp);
    return button;
}

QString ohneRandleerzeichen(const QString& text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text.at(anfang) == QLatin1Char(' '))
        ++anfang;
    while (ende > anfang && text.at(ende - 1) == QLatin1Char(' '))
        --ende;
    return text.mid(anfang, ende - anfang);
}

bool fehltEingabe(bool leer, const QString& meldung, QWidget* box)
{
    if (!leer)
        return false;
    ui::showMessage({.text = meldung, .icon = ui::MessageIcon::Information});
    box->setFocus();
    return true;
}

bool betreffOderTextFehlt(QLineEdit* betreff, QPlainTextEdit* text)
{
    return fehltEingabe(ohneRandleerzeichen(betreff->text()).isEmpty(),
                        QStringLiteral("Zuerst Text in die Betreff-Zeile eingeben"), betreff) ||
           fehltEingabe(ohneRandleerzeichen(text->toPlainText()).isEmpty(),
                        QStringLiteral("Zuerst einen E-Mail-Text eingeben"), text);
}

void waehltBeimEintritt(QLineEdit* box)
{
    box->installEventFilter(new AuswahlBeimEintritt(box));
}

} // namespace zv
