#include "bookkeeping/cashbook/knopfleiste.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace zv::kasse
{

QHBoxLayout* knopfleiste(QPushButton* speichern, QPushButton* abbrechen)
{
    for (QPushButton* knopf : {speichern, abbrechen})
        knopf->setMinimumWidth(110);
    auto* leiste = new QHBoxLayout;
    leiste->addStretch(1);
    leiste->addWidget(speichern);
    leiste->addWidget(abbrechen);
    return leiste;
}

} // namespace zv::kasse
