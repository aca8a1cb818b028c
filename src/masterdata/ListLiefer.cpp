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

namespace
{
// Widths in twips of the fields 0 to 33; 0 hides the alternative address, the remark and the
// print marks.
constexpr int Lieferantenspalten[34] = {1800, 2000, 3500, 1800, 2500, 3500, 800, 1000, 2800, 2000, 2000, 0,
                                        0,    0,    0,    0,    0,    0,    0,   0,    3500, 3500, 2500, 1500,
                                        3000, 2200, 1200, 3000, 1800, 1000, 0,   0,    0,    0};
} // namespace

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
        for (int spalte = 0; spalte < spalten && spalte < 34; ++spalte) {
            grid_->setColumnWidthTwips(spalte, Lieferantenspalten[spalte]);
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
