#include "masterdata/ListVerk.h"

#include "app/dialog_colour.h"
#include "app/firm_session.h"
#include "app/global_state.h"
#include "masterdata/masterdata_kind.h"
#include "platform/ui/bound_grid.h"
#include "platform/ui/error_box.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace zv
{

ListVerk::ListVerk(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ListVerk"));
    setWindowTitle(QStringLiteral("Alle Mitarbeiter/Verkäufer..."));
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
    setzeDialogFarbe(this);
    setWindowState(windowState() | Qt::WindowMaximized);
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid_, &ui::BoundGrid::rowDoubleClicked, this, &ListVerk::Zeile_Gewaehlt);
}

void ListVerk::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!geladen_) {
        geladen_ = true;
        Refresh_Grid();
    }
}

void ListVerk::Refresh_Grid()
{
    ui::runTrapped([this] {
        grid_->bind(firmenDatenbank(),
                    {employeeKind().table, {}, QStringLiteral("[Name],[Vorname],[Ort],[Strasse]")});
        // The kind's widths hide Zusatz, the personal data, the bank, the remark, the stamps, the GUID
        // and the marks.
        const std::vector<int>& breiten = employeeKind().overviewWidths;
        const int spalten = std::min(grid_->gridModel().columnCount(), int(breiten.size()));
        for (int spalte = 0; spalte < spalten; ++spalte) {
            grid_->setColumnWidthTwips(spalte, breiten[std::size_t(spalte)]);
        }
        grid_->setCurrentRecordRow(-1);
    });
}

void ListVerk::Zeile_Gewaehlt(int row)
{
    if (row < 0) {
        return;
    }
    ui::runTrapped([this, row] {
        // The key by its field, not by the place its column was dragged to.
        G().Auswahl_Nummer = grid_->cellText(row, employeeKind().positionOf(employeeKind().keyField));
        G().Dialog_Ergebnis = 1;
        accept();
    });
}

} // namespace zv
