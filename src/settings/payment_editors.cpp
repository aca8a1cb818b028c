#include "settings/payment_editors.h"
#include "platform/ui/window_placement.h"

#include "app/state/firm_session.h"
#include "app/state/value_text.h"
#include "schema/schema_tables.h"

namespace zv
{
namespace
{

QString angezeigt(const QVariant& gespeichert)
{
    return Entferne_Steuerzeichen(Null_zu_Leer(gespeichert));
}

} // namespace

TextListenEditor::TextListenEditor(const Definition& definition, QWidget* parent)
    : ui::RecordEditor(
          firmenDatenbank(),
          {.caption = definition.caption,
           .table = definition.table,
           .index = definition.index,
           .fieldNames = schema::fieldNamesOf(definition.table),
           .hint = definition.hint,
           .entryFieldsLastInTabOrder = definition.fieldLastInTabOrder,
           .rules = {.rowLimit = 20, .failedSave = record::SessionRules::FailedSave::BackToBrowse},
           .background = dialogFarbe()},
          programmweiterEditZustand(), parent)
{
    ui::RecordField& feld = addField(std::make_unique<ui::TextField>(
        0, definition.fieldCaption, QStringLiteral("Zuerst Text eingeben"),
        ui::TextFieldOptions{.maxLength = definition.length, .display = angezeigt}));
    feld.setFocusWhenEmpty(false); // the focus stays where it is
    start();
    ui::centreOnScreen(this);
}

Zahlungsweg::Zahlungsweg(QWidget* parent)
    : TextListenEditor({QStringLiteral("Zahlungswege eingeben"), QStringLiteral("Zahlungsweg_Tabelle"),
                        QStringLiteral("Zahlungsweg_Index"), QStringLiteral("Zahlungsweg:"), 25,
                        QStringLiteral("Bar, per Überweisung,..."), true},
                       parent)
{
}

Zahlungsbed::Zahlungsbed(QWidget* parent)
    : TextListenEditor({QStringLiteral("Zahlungsbedingungen eingeben"), QStringLiteral("Zahlbed_Tabelle"),
                        QStringLiteral("Zahlbed_Index"), QStringLiteral("Zahlungsbedingung:"), 40,
                        QStringLiteral("Zahlbar innerhalb 14 Tagen,...")},
                       parent)
{
}

} // namespace zv
