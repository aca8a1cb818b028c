#include "bookkeeping/accounts/stammfenster_teile.h"

#include "platform/db/recordset/recordset.h"
#include "platform/ui/editing/group_frame_picture.h"
#include "platform/ui/grid/bound_grid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace zv::kasse
{

void bindeRaster(ui::BoundGrid& grid, db::Database& datenbank, const QString& tabelle,
                 const QString& sortierung, std::span<const Rasterspalte> spalten)
{
    // The widths go with the binding and the new rows are laid out at once: a column already as wide
    // as it was is left as it is, and the grid is drawn with the rest of the window, not once more
    // when the view's delayed layout of the rows or of resized columns comes round.
    std::vector<int> breiten;
    breiten.reserve(spalten.size());
    for (const Rasterspalte& spalte : spalten)
        breiten.push_back(spalte.twips);
    grid.bind(datenbank, {.tableOrSelect = tabelle, .jetSort = sortierung}, breiten);
    const int felder = std::min(grid.gridModel().columnCount(), int(spalten.size()));
    for (int c = 0; c < felder; ++c) {
        if (spalten[std::size_t(c)].kopf)
            grid.setColumnCaption(c, QString::fromUtf8(spalten[std::size_t(c)].kopf));
    }
    grid.setCurrentRecordRow(-1);
    grid.doItemsLayout();
}

SortierRahmen baueSortierRahmen(QWidget* eltern, const std::function<void()>& gewechselt)
{
    SortierRahmen sortierung;
    sortierung.rahmen = new QGroupBox(QStringLiteral("Sortieren nach"), eltern);
    sortierung.rahmen->setObjectName(QStringLiteral("SortFrame"));
    // Its frame is drawn again whenever the window shows or hides it or writes a box beside it.
    ui::drawFrameFromPicture(sortierung.rahmen);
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
