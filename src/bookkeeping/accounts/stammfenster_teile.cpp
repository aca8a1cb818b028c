#include "bookkeeping/accounts/stammfenster_teile.h"

#include "platform/db/recordset/recordset.h"
#include "platform/ui/grid/bound_grid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv::kasse
{

void bindeRaster(ui::BoundGrid& grid, db::Database& datenbank, const QString& tabelle,
                 const QString& sortierung, std::span<const Rasterspalte> spalten)
{
    grid.bind(datenbank, {.tableOrSelect = tabelle, .jetSort = sortierung});
    const int felder = grid.gridModel().columnCount();
    for (int c = 0; c < felder; ++c) {
        if (c >= int(spalten.size())) {
            grid.setColumnWidthTwips(c, 0);
            continue;
        }
        grid.setColumnWidthTwips(c, spalten[std::size_t(c)].twips);
        if (spalten[std::size_t(c)].kopf)
            grid.setColumnCaption(c, QString::fromUtf8(spalten[std::size_t(c)].kopf));
    }
    grid.setCurrentRecordRow(-1);
}

SortierRahmen baueSortierRahmen(QWidget* eltern, const std::function<void()>& gewechselt)
{
    SortierRahmen sortierung;
    sortierung.rahmen = new QGroupBox(QStringLiteral("Sortieren nach"), eltern);
    sortierung.rahmen->setObjectName(QStringLiteral("SortFrame"));
    auto* spalte = new QVBoxLayout(sortierung.rahmen);
    sortierung.nachName = new QRadioButton(QStringLiteral("Bezeichnung"), sortierung.rahmen);
    sortierung.nachName->setObjectName(QStringLiteral("Option2_0"));
    sortierung.nachNummer = new QRadioButton(QStringLiteral("Nummer"), sortierung.rahmen);
    sortierung.nachNummer->setObjectName(QStringLiteral("Option2_1"));
    sortierung.nachNummer->setChecked(true);
    for (QRadioButton* knopf : {sortierung.nachName, sortierung.nachNummer}) {
        spalte->addWidget(knopf);
        QObject::connect(knopf, &QRadioButton::clicked, sortierung.rahmen, gewechselt);
    }
    return sortierung;
}

} // namespace zv::kasse
