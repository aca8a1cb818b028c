#include "app/picker_fields.h"

#include "app/global_state.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace zv
{

QLineEdit* Jahrfeld(QWidget* parent, int jahr)
{
    auto* feld = new QLineEdit(QString::number(jahr), parent);
    feld->setMaxLength(4);
    feld->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), feld));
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
