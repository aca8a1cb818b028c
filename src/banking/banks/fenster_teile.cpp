/*
 * Small building blocks for windows: pictures for verdicts, a legend made of those same pictures,
 * stored values as display text, and buttons. Nothing is kept between calls, and the widgets
 * belong to the Qt parent passed in.
 */
#include "banking/banks/fenster_teile.h"

#include "app/state/value_text.h"
#include "banking/transfers/zahlschein_bild.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zv::banking
{

QPixmap statusbild(bankdaten::Bild bild)
{
    switch (bild) {
    case bankdaten::Bild::Korrekt:
        return gutschrift::markenbild(gutschrift::Markenbild::Richtig);
    case bankdaten::Bild::Falsch:
        return gutschrift::markenbild(gutschrift::Markenbild::Falsch);
    case bankdaten::Bild::KeinVerfahren:
        return gutschrift::markenbild(gutschrift::Markenbild::KeinVerfahren);
    case bankdaten::Bild::Leer:
        // Leer ends in a null pixmap, which empties the label it is set on.
        break;
    }
    return {};
}

QGroupBox* baueLegende(QWidget* parent, const QStringList& beschriftungen)
{
    auto* erlaeuterung = new QGroupBox(QStringLiteral("Erläuterung"), parent);
    erlaeuterung->setObjectName(QStringLiteral("Frame1"));
    auto* legende = new QGridLayout(erlaeuterung);
    // This order ties captions to pictures: caption 0 explains Korrekt, 1 Falsch, 2 KeinVerfahren.
    // With two captions the last picture is left out; a fourth caption would be dropped.
    const bankdaten::Bild bilder[] = {bankdaten::Bild::Korrekt, bankdaten::Bild::Falsch,
                                      bankdaten::Bild::KeinVerfahren};
    for (int k = 0; k < beschriftungen.size() && k < 3; ++k) {
        auto* bildchen = new QLabel(erlaeuterung);
        bildchen->setObjectName(QStringLiteral("Image3_%1").arg(k));
        bildchen->setPixmap(statusbild(bilder[k]));
        auto* text = new QLabel(beschriftungen.at(k), erlaeuterung);
        text->setObjectName(QStringLiteral("Label2_%1").arg(k));
        legende->addWidget(bildchen, k, 0);
        legende->addWidget(text, k, 1);
    }
    return erlaeuterung;
}

QString angezeigt(const QVariant& gespeichert)
{
    return Entferne_Steuerzeichen(Null_zu_Leer(gespeichert));
}

QPushButton* befehlsknopf(QWidget* parent, const QString& name, const QString& text, int breite)
{
    auto* knopf = new QPushButton(text, parent);
    knopf->setObjectName(name);
    // Buttons in a QDialog are auto-default from the start, so Enter in a text field could
    // otherwise click one.
    knopf->setAutoDefault(false);
    knopf->setMinimumWidth(breite);
    return knopf;
}

} // namespace zv::banking
