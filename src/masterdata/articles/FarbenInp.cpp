#include "masterdata/articles/FarbenInp.h"

#include "app/state/firm_session.h"
#include "app/state/value_text.h"
#include "platform/ui/window_placement.h"
#include "schema/schema_tables.h"

#include <QLineEdit>

namespace zv
{

namespace
{
constexpr int Hoechstzahl = 20;
constexpr int Feldbreite = 25;

QString anzeige(const QVariant& gespeichert)
{
    return Entferne_Steuerzeichen(Null_zu_Leer(gespeichert));
}
} // namespace

FarbenInp::FarbenInp(QWidget* parent)
    : ui::RecordEditor(firmenDatenbank(),
                       {.caption = QStringLiteral("Farben eingeben"),
                        .table = QStringLiteral("Farben_Tabelle"),
                        .index = QStringLiteral("Farben_Index"),
                        .fieldNames = schema::fieldNamesOf(QStringLiteral("Farben_Tabelle")),
                        .rules = {.rowLimit = Hoechstzahl, .addAgainAfterSave = true},
                        .firstRowBeforeAddAgain = true},
                       programmweiterEditZustand(), parent)
{
    setObjectName(QStringLiteral("FarbenInp"));
    auto feld =
        std::make_unique<ui::TextField>(0, QStringLiteral("Farben:"), QStringLiteral("Zuerst Text eingeben"),
                                        ui::TextFieldOptions{.maxLength = Feldbreite, .display = anzeige});
    text1_ = feld->edit();
    text1_->setObjectName(QStringLiteral("sevText1"));
    addField(std::move(feld));
    start();
    ui::centreOnScreen(this);
}

} // namespace zv
