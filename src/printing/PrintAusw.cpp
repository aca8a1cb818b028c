#include "printing/PrintAusw.h"

#include "app/state/global_state.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv
{
namespace
{

// Option buttons side by side in a frame of their own, so that each row is one choice.
template <std::size_t N>
QWidget* knopfreihe(QWidget* parent, std::array<QRadioButton*, N>& knoepfe,
                    const std::array<const char*, N>& texte, const QString& name, std::size_t gewaehlt)
{
    auto* rahmen = new QWidget(parent);
    auto* layout = new QHBoxLayout(rahmen);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* gruppe = new QButtonGroup(rahmen);
    for (std::size_t i = 0; i < N; ++i) {
        knoepfe[i] = new QRadioButton(QString::fromUtf8(texte[i]), rahmen);
        knoepfe[i]->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        gruppe->addButton(knoepfe[i]);
        layout->addWidget(knoepfe[i]);
    }
    knoepfe[gewaehlt]->setChecked(true);
    return rahmen;
}

} // namespace

PrintAusw::PrintAusw(QWidget* parent, QDate heute) : DatumAusw(parent, heute)
{
    setObjectName(QStringLiteral("PrintAusw"));
    setWindowTitle(QStringLiteral("Liste drucken"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setMaxLength(40);
    Feld(QStringLiteral("Überschrift:"), Text2);
    Feld(QString(), knopfreihe<2>(this, Option1, {"Angebote", "Rechnungen"}, QStringLiteral("Option1"), 1));
    Feld(QString(), knopfreihe<3>(this, Option2, {"bezahlt", "offen", "alle"}, QStringLiteral("Option2"), 2));
    OKButton->setText(QStringLiteral("&Beenden"));
    CancelButton->hide();
    setTabOrder(Text2, Text1[0]);
    Text2->setFocus();
}

void PrintAusw::accept()
{
    GlobalState& g = G();
    g.Auswahl_Titel = Text2->text();
    g.Auswahl_Art = Option1[0]->isChecked() ? 1 : 2;
    if (g.Auswahl_Art == 2)
        g.Auswahl_Zahlstatus = Option2[0]->isChecked() ? 1 : Option2[1]->isChecked() ? 2 : 3;
    DatumAusw::accept();
}

} // namespace zv
