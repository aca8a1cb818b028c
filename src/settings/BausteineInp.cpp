#include "settings/BausteineInp.h"
#include "platform/ui/window_placement.h"

#include "app/state/firm_session.h"
#include "schema/schema_tables.h"

#include <QPlainTextEdit>

namespace zv
{

BausteineInp::BausteineInp(QWidget* parent)
    : ui::RecordEditor(
          firmenDatenbank(),
          {.caption = QStringLiteral("Textbausteine"),
           .table = QStringLiteral("Bausteine_Tabelle"),
           .fieldNames = schema::fieldNamesOf(QStringLiteral("Bausteine_Tabelle")),
           .editButton = true,
           .entryFieldKeys = true,
           .rules = {.afterSave = record::SessionRules::AfterSave::RememberedRow, .addAgainAfterSave = true},
           .nextAtEndIcon = ui::MessageIcon::None,
           .emptyFieldIcon = ui::MessageIcon::Information,
           .escapeCancels = true,
           .background = dialogFarbe()},
          programmweiterEditZustand(), parent)
{
    addField(std::make_unique<ui::MemoField>(0, QStringLiteral("Textbaustein:"),
                                             QStringLiteral("Zuerst Text eingeben"), 200));
    start();
    ui::centreOnScreen(this);
}

QPlainTextEdit* BausteineInp::textbaustein() const
{
    return static_cast<ui::MemoField&>(const_cast<BausteineInp*>(this)->entryField(0)).edit();
}

} // namespace zv
