#include "letters/editor/seiten_felder.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace zv::briefe
{

SeitenFelder::SeitenFelder(int seitenzahl, QWidget* parent) : QWidget(parent)
{
    const char* beschriftungen[] = {"von Seite:", "bis Seite:", "Anzahl Kopien:"};
    const int vorgaben[] = {1, seitenzahl, 1};
    auto* raster = new QGridLayout(this);
    raster->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        auto* feld = new QLineEdit(this);
        feld->setObjectName(QStringLiteral("MaskedEdit%1").arg(i + 1));
        feld->setInputMask(QStringLiteral("99;_"));
        feld->setFixedWidth(5 * fontMetrics().averageCharWidth() + 12);
        // The preset stands at the start of the entry, so that typing goes on from there.
        feld->setText(vorgaben[i] > 0 ? QString::number(vorgaben[i]).left(2) : QString());
        feld->setCursorPosition(0);
        auto* label = new QLabel(QString::fromUtf8(beschriftungen[i]), this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setBuddy(feld);
        raster->addWidget(label, i, 0);
        raster->addWidget(feld, i, 1);
        felder_[i] = feld;
    }
    raster->setColumnStretch(2, 1);
}

Seitenwahl SeitenFelder::wahl() const
{
    return seitenwahl(felder_[0]->text(), felder_[1]->text(), felder_[2]->text());
}

} // namespace zv::briefe
