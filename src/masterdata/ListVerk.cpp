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

namespace zv
{

namespace
{
// Widths in twips of the fields 0 to 38; 0 hides Zusatz, the personal data, the bank, the remark,
// the stamps, the GUID and the marks.
constexpr int Mitarbeiterspalten[39] = {1800, 2800, 1800, 0,    2800, 800,  1000, 2800, 0,    0,
                                        0,    0,    1500, 1500, 1500, 1500, 3500, 1000, 1200, 1200,
                                        2000, 2000, 2000, 2000, 2000, 2000, 2000, 1200, 0,    0,
                                        0,    0,    0,    0,    0,    0,    0,    0,    0};
} // namespace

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
        const int spalten = grid_->gridModel().columnCount();
        for (int spalte = 0; spalte < spalten && spalte < 39; ++spalte) {
            grid_->setColumnWidthTwips(spalte, Mitarbeiterspalten[spalte]);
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
