#include "masterdata/ListArtikel.h"

#include "app/dialog_colour.h"
#include "app/firm_session.h"
#include "app/global_state.h"
#include "masterdata/artikel_spalten.h"
#include "masterdata/masterdata_kind.h"
#include "platform/ui/bound_grid.h"
#include "platform/ui/error_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_placement.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv
{

ListArtikel::ListArtikel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ListArtikel"));
    setWindowTitle(QStringLiteral("Alle Artikel..."));
    setzeDialogFarbe(this);
    grid_ = new ui::BoundGrid(this);
    grid_->setObjectName(QStringLiteral("sevgrid1"));
    connect(grid_, &ui::BoundGrid::rowDoubleClicked, this, [this] { ui::runTrapped([this] { waehlen(); }); });
    check1_ = new QCheckBox(QStringLiteral("Bestellnummer u. Bezeichnung fest"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    connect(check1_, &QCheckBox::toggled, this, [this](bool fest) {
        try {
            artikel::festeArtikelspalten(*grid_, fest);
        } catch (...) {
        }
    });
    backButton_ = new QPushButton(QStringLiteral("&Zurück"), this);
    backButton_->setObjectName(QStringLiteral("BackButton"));
    connect(backButton_, &QPushButton::clicked, this, &QDialog::reject);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(grid_, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(check1_);
    unten->addWidget(
        new QLabel(QStringLiteral("Wenn Sie auf einen Datensatz doppelklicken wird dieser ausgewählt."),
                   this),
        1);
    unten->addWidget(backButton_);
    haupt->addLayout(unten);
    resize(1000, 600);
    ui::centreOnScreen(this);
}

void ListArtikel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!aktiviert_) {
        aktiviert_ = true;
        Refresh_Grid();
    }
}

void ListArtikel::Refresh_Grid()
{
    ui::runTrapped([this] {
        grid_->bind(firmenDatenbank(),
                    {.tableOrSelect = articleKind().table, .jetSort = G().Sortfolge_Artikel});
        artikel::richteArtikelspaltenEin(*grid_, articleKind().overviewWidths, false);
        grid_->setCurrentRecordRow(-1);
    });
}

void ListArtikel::waehlen()
{
    const QList<int> zeilen = grid_->selectedRecordRows();
    if (zeilen.isEmpty()) {
        ui::information(QStringLiteral("Zuerst einen Datensatz markieren"));
        return;
    }
    const QString nummer = grid_->cellText(zeilen.first(), 0);
    if (!nummer.isEmpty()) {
        G().Auswahl_Nummer = nummer;
        G().Dialog_Ergebnis = 1;
    }
    accept();
}

} // namespace zv
