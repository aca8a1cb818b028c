#include "masterdata/articles/ListArtikel.h"

#include "app/state/global_state.h"
#include "masterdata/articles/artikel_spalten.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/ui/grid/bound_grid.h"
#include "platform/ui/messages/error_box.h"
#include "platform/ui/messages/message_box.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace zv
{

ListArtikel::ListArtikel(QWidget* parent)
    : Stammdatenueberblick({.art = &articleKind(),
                            .objektname = QStringLiteral("ListArtikel"),
                            .titel = QStringLiteral("Alle Artikel..."),
                            .sortierung = [] { return G().Sortfolge_Artikel; },
                            .zurueckName = QStringLiteral("BackButton"),
                            .groesse = QSize(1000, 600),
                            .dialogfarbe = true,
                            .keineZeileGewaehlt = true},
                           parent)
{
    check1_ = new QCheckBox(QStringLiteral("Bestellnummer u. Bezeichnung fest"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    connect(check1_, &QCheckBox::toggled, this, [this](bool fest) {
        try {
            artikel::festeArtikelspalten(*sevgrid1(), fest);
        } catch (...) {
        }
    });
    untereZeile()->insertWidget(0, check1_);
}

void ListArtikel::richteSpaltenEin()
{
    artikel::richteArtikelspaltenEin(*sevgrid1(), articleKind().overviewWidths, false);
}

void ListArtikel::doppelklick(int)
{
    ui::runTrapped([this] {
        const QList<int> zeilen = sevgrid1()->selectedRecordRows();
        if (zeilen.isEmpty()) {
            ui::information(QStringLiteral("Zuerst einen Datensatz markieren"));
            return;
        }
        const QString nummer = gewaehlteNummer(zeilen.first());
        if (!nummer.isEmpty()) {
            G().Auswahl_Nummer = nummer;
            G().Dialog_Ergebnis = 1;
        }
        accept();
    });
}

} // namespace zv
