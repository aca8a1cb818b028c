#include "masterdata/ListLiefer.h"

#include "app/firm_session.h"
#include "app/global_state.h"
#include "masterdata/masterdata_kind.h"
#include "platform/ui/bound_grid.h"
#include "platform/ui/error_box.h"
#include "platform/ui/window_placement.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

ListLiefer::ListLiefer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ListLiefer"));
    setWindowTitle(QStringLiteral("Alle Lieferanten..."));
    grid_ = new ui::BoundGrid(this);
    grid_->setObjectName(QStringLiteral("sevgrid1"));
    command1_ = new QPushButton(QStringLiteral("&Zurück"), this);
    command1_->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(new QLabel(
        QStringLiteral("Wenn Sie auf einen Datensatz doppelklicken wird dieser ausgewählt."), this));
    unten->addStretch();
    unten->addWidget(command1_);
    layout->addLayout(unten);
    resize(900, 600);
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &ui::BoundGrid::rowDoubleClicked, this, &ListLiefer::Zeile_Gewaehlt);
    ui::centreOnScreen(this);
}

void ListLiefer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!geladen_) {
        geladen_ = true;
        Refresh_Grid();
    }
}

void ListLiefer::Refresh_Grid()
{
    // A sort the database refuses leaves the grid empty; the user goes back with "&Zurück".
    ui::runTrapped([this] {
        grid_->bind(firmenDatenbank(), {supplierKind().table, {}, G().Sortfolge_Lieferanten});
        const int spalten = grid_->gridModel().columnCount();
        const std::vector<int>& breiten = supplierKind().overviewWidths;
        for (int spalte = 0; spalte < spalten && spalte < int(breiten.size()); ++spalte) {
            grid_->setColumnWidthTwips(spalte, breiten[std::size_t(spalte)]);
        }
    });
}

void ListLiefer::Zeile_Gewaehlt(int row)
{
    if (row < 0) {
        return;
    }
    ui::runTrapped([this, row] {
        G().Auswahl_Nummer = grid_->cellText(row, 0);
        G().Dialog_Ergebnis = 1;
        accept();
    });
}

} // namespace zv
