#include "masterdata/customers/LandAusw.h"

#include "app/state/dialog_colour.h"
#include "app/state/global_state.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/window_placement.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

LandAusw::LandAusw(QWidget* parent) : QDialog(parent)
{
    G().Auswahl_Land.clear();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Land:"), this));
    text1_ = new QLineEdit(this);
    text1_->setMaxLength(5);
    ui::markAsUpperCaseField(text1_);
    layout->addWidget(text1_);
    auto* hinweis = new QLabel(
        QStringLiteral("Wenn Sie keine Landkennzeichen eingegeben haben, lassen Sie dieses Feld leer."),
        this);
    hinweis->setWordWrap(true);
    layout->addWidget(hinweis);
    endButton_ = new QPushButton(QStringLiteral("&Weiter"), this);
    layout->addWidget(endButton_);
    connect(endButton_, &QPushButton::clicked, this, [this] {
        G().Auswahl_Land = text1_->text();
        accept();
    });
    setzeDialogFarbe(this);
    ui::centreOnScreen(this);
}

} // namespace zv
