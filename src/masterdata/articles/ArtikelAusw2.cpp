/*
 * Picks an article for a report from the grid of the base class, adding a tick box that pins
 * columns. The constructor loads the lists; binding follows at the first show and calls back for
 * widths and column setup. Row events put the number into the global state.
 */
#include "masterdata/articles/ArtikelAusw2.h"

#include "app/state/dialog_colour.h"
#include "app/state/global_state.h"
#include "masterdata/articles/artikel_spalten.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/window_placement.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace zv
{

ArtikelAusw2::ArtikelAusw2(QWidget* parent)
    : ArtikelAuswahlBasis(
          {.titel = QStringLiteral("Artikel auswählen (wenn Sie auf einen Artikel doppelklicken "
                                   "wird dieser übernommen)")},
          parent)
{
    setObjectName(QStringLiteral("ArtikelAusw2"));
    setzeDialogFarbe(this);
    check1_ = new QCheckBox(QStringLiteral("Bestellnummer u. Bezeichnung fest"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    seitenleiste()->addWidget(check1_);
    seitenleiste()->addStretch();
    connect(check1_, &QCheckBox::toggled, this, [this](bool an) {
        try {
            festeSpalten(an);
        } catch (...) {
        }
    });
    ui::runTrapped([this] { laden(QStringLiteral("Bezeichnung")); });
    ui::centreOnScreen(this);
}

std::vector<int> ArtikelAusw2::spaltenbreiten() const
{
    return articleKind().overviewWidths;
}

// Runs after each binding by RefreshGrid, so the pinning is applied again from the tick box and a
// search or group choice does not lose it.
void ArtikelAusw2::spaltenEinrichten(std::span<const int> breiten)
{
    richteSpaltenEin(breiten);
    // An empty result has no row 0 to make current.
    if (sevgrid1()->gridModel().rowCount() > 0) {
        sevgrid1()->setCurrentRecordRow(0);
    }
    festeSpalten(check1_->isChecked());
}

void ArtikelAusw2::festeSpalten(bool an)
{
    artikel::festeArtikelspalten(*sevgrid1(), an);
}

// Recording does not close the window; cancelling afterwards empties the value again.
void ArtikelAusw2::zeileGeklickt(int zeile)
{
    G().Auswahl_Artikel = zelle(zeile, 0);
}

void ArtikelAusw2::zeileDoppelgeklickt(int zeile)
{
    G().Auswahl_Artikel = zelle(zeile, 0);
    accept();
}

} // namespace zv
