#include "printing/Lft_Formausw.h"

#include "app/state/global_state.h"
#include "printing/LftFormularwahl.h"

#include <QVBoxLayout>

namespace zv::druck
{

Lft_Formausw::Lft_Formausw(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Lft_Formausw"));
    setWindowTitle(QStringLiteral("Drucken"));
    auto* layout = new QVBoxLayout(this);
    const QString bestellung = G().Akt_Belegnummer;
    formulare_ = new LftFormularwahl([bestellung](LftFormularwahl::Anlass) { return bestellung; }, this);
    formulare_->setDialogJedeKopie(true);
    layout->addWidget(formulare_);
    connect(formulare_, &LftFormularwahl::endeGewuenscht, this, &QDialog::accept);
    resize(1100, 760);
    setWindowState(windowState() | Qt::WindowMaximized);
    formulare_->waehleArt(LftFormularart::Bestellformular);
}

} // namespace zv::druck
