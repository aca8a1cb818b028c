#include "settings/shipping_editors.h"
#include "platform/ui/window_placement.h"

#include "app/state/firm_session.h"
#include "schema/schema_tables.h"

namespace zv
{

NummerTextEditor::NummerTextEditor(const Definition& definition, QWidget* parent)
    : ui::RecordEditor(firmenDatenbank(),
                       {.caption = definition.caption,
                        .table = definition.table,
                        .index = definition.index,
                        .fieldNames = schema::fieldNamesOf(definition.table),
                        .hint = definition.hint,
                        .duplicateMessage = QStringLiteral("Indexnummer existiert schon"),
                        .entryFieldKeys = true,
                        .background = dialogFarbe()},
                       programmweiterEditZustand(), parent)
{
    addField(std::make_unique<ui::NumberField>(0, QStringLiteral("Nummer:"),
                                               QStringLiteral("Zuerst eine Nummer eingeben"), 2));
    addField(std::make_unique<ui::TextField>(1, definition.textCaption,
                                             QStringLiteral("Zuerst Text eingeben"),
                                             ui::TextFieldOptions{.maxLength = definition.textLength}));
    start();
    ui::centreOnScreen(this);
}

Versandart::Versandart(QWidget* parent)
    : NummerTextEditor({QStringLiteral("Versandarten eingeben"), QStringLiteral("Versandart_Tabelle"),
                        QStringLiteral("Versandart_Index"), QStringLiteral("Versandart:"), 25,
                        QStringLiteral("1 Versand per Post, ...")},
                       parent)
{
}

Lieferbed::Lieferbed(QWidget* parent)
    : NummerTextEditor({QStringLiteral("Lieferbedingunngen eingeben"), QStringLiteral("Lieferbed_Tabelle"),
                        QStringLiteral("Lieferbed_Index"), QStringLiteral("Lieferbedingung:"), 30,
                        QStringLiteral("1 Frei Haus, 2 Per Nachnahme, 3 Unfrei,...")},
                       parent)
{
}

} // namespace zv
