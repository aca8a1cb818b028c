#include "masterdata/form/stammdatenueberblick.h"

#include "app/state/dialog_colour.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/window_placement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace zv
{

Stammdatenueberblick::Stammdatenueberblick(Ueberblicksart art, QWidget* parent)
    : QDialog(parent), art_(std::move(art))
{
    setObjectName(art_.objektname);
    setWindowTitle(art_.titel);
    if (art_.dialogfarbe)
        setzeDialogFarbe(this);
    grid_ = new ui::BoundGrid(this);
    grid_->setObjectName(QStringLiteral("sevgrid1"));
    zurueck_ = new QPushButton(QStringLiteral("&Zurück"), this);
    zurueck_->setObjectName(art_.zurueckName);
    zurueck_->setAutoDefault(false);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(grid_, 1);
    unten_ = new QHBoxLayout;
    unten_->addWidget(
        new QLabel(QStringLiteral("Wenn Sie auf einen Datensatz doppelklicken wird dieser ausgewählt."),
                   this),
        1);
    unten_->addWidget(zurueck_);
    haupt->addLayout(unten_);
    connect(zurueck_, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &ui::BoundGrid::rowDoubleClicked, this, [this](int row) { doppelklick(row); });
    if (art_.groesse.isEmpty()) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        resize(art_.groesse);
        ui::centreOnScreen(this);
    }
}

void Stammdatenueberblick::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!geladen_) {
        geladen_ = true;
        Refresh_Grid();
    }
}

void Stammdatenueberblick::Refresh_Grid()
{
    ui::runTrapped([this] {
        grid_->bind(firmenDatenbank(), {.tableOrSelect = art_.art->table, .jetSort = art_.sortierung()});
        richteSpaltenEin();
        if (art_.keineZeileGewaehlt)
            grid_->setCurrentRecordRow(-1);
    });
}

void Stammdatenueberblick::richteSpaltenEin()
{
    const std::vector<int>& breiten = art_.art->overviewWidths;
    const int spalten = std::min(grid_->gridModel().columnCount(), int(breiten.size()));
    for (int spalte = 0; spalte < spalten; ++spalte)
        grid_->setColumnWidthTwips(spalte, breiten[std::size_t(spalte)]);
}

QString Stammdatenueberblick::gewaehlteNummer(int row) const
{
    // The key by its field, not by the place its column was dragged to.
    return grid_->cellText(row, art_.art->positionOf(art_.art->keyField));
}

void Stammdatenueberblick::doppelklick(int row)
{
    Zeile_Gewaehlt(row);
}

void Stammdatenueberblick::Zeile_Gewaehlt(int row)
{
    if (row < 0)
        return;
    ui::runTrapped([this, row] {
        G().Auswahl_Nummer = gewaehlteNummer(row);
        G().Dialog_Ergebnis = 1;
        accept();
    });
}

} // namespace zv
