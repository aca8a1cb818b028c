#include "settings/WerbungInp.h"
#include "platform/ui/window_placement.h"

#include "app/state/firm_session.h"
#include "app/state/firm_settings.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/editing/record_editor_fields.h"
#include "settings/advertising.h"
#include "settings/dialog_buttons.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

WerbungInp::WerbungInp(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Werbetext eingeben"));
    setzeDialogFarbe(this);
    auto* layout = new QVBoxLayout(this);
    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    layout->addWidget(text1_);
    auto* save = speichernUndAbbrechen(this, layout);
    connect(save, &QPushButton::clicked, this, &WerbungInp::Speichern);
    try {
        text1_->setPlainText(liesWerbetext(firmenDatenbank()));
    } catch (const std::exception& error) {
        Fehler_Anzeigen(error);
    }
    ui::centreOnScreen(this);
}

void WerbungInp::Speichern()
{
    speichereUndSchliesse(this, [this] { speichereWerbetext(firmenDatenbank(), text1_->toPlainText()); });
}

} // namespace zv
