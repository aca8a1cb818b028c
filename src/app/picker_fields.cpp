#include "app/picker_fields.h"

#include "app/global_state.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace zv
{
namespace
{

// Selects the whole text of a line edit whenever it gets the focus (after the focus event, so a
// mouse click does not undo the selection).
class AuswahlBeimEintritt : public QObject
{
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            if (auto* feld = qobject_cast<QLineEdit*>(watched)) {
                QTimer::singleShot(0, feld, [feld] { feld->selectAll(); });
            }
        }
        return false;
    }
};

} // namespace

void Auswahl_beim_Eintritt(QLineEdit* feld)
{
    feld->installEventFilter(new AuswahlBeimEintritt(feld));
}

QLineEdit* Jahrfeld(QWidget* parent, int jahr)
{
    auto* feld = new QLineEdit(QString::number(jahr), parent);
    feld->setMaxLength(4);
    feld->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), feld));
    Auswahl_beim_Eintritt(feld);
    return feld;
}

QComboBox* Monatsliste(QWidget* parent, int monat)
{
    auto* liste = new QComboBox(parent);
    for (int m = 1; m <= 12; ++m) {
        liste->addItem(G().Monatsnamen[m - 1]);
    }
    liste->setCurrentIndex(monat - 1);
    return liste;
}

QLabel* Ueberblick_Label(QWidget* parent)
{
    return new QLabel(QStringLiteral("Überblick"), parent);
}

Picker_Knoepfe Weiter_Abbrechen(QWidget* parent)
{
    Picker_Knoepfe knoepfe{new QPushButton(QStringLiteral("&Weiter"), parent),
                           new QPushButton(QStringLiteral("&Abbrechen"), parent)};
    knoepfe.weiter->setDefault(true);
    knoepfe.abbrechen->setAutoDefault(false);
    return knoepfe;
}

} // namespace zv
