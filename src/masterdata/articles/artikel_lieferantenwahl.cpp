#include "masterdata/articles/artikel_lieferantenwahl.h"

#include "app/state/global_state.h"
#include "masterdata/kinds/artikel_regeln.h"
#include "masterdata/suppliers/LieferantAusw.h"
#include "platform/ui/editing/keep_room.h"
#include "platform/ui/messages/modal_dialog.h"

#include <QPushButton>
#include <optional>

namespace zv::artikel
{

namespace
{

// A supplier chosen in the picker, with the block the picker leaves chosen (0 the first).
struct Gewaehlt {
    int block = 0;
    QString nummer;
    QString name;
};

// The picker over `fenster` for block `block`; nothing when none was chosen or the picker failed.
std::optional<Gewaehlt> frageLieferant(QWidget* fenster, int block)
{
    try {
        G().Dialog_Ergebnis = block == 0 ? 0 : 1;
        LieferantAusw auswahl(fenster);
        ui::execModal(auswahl);
        if (const auto& lieferant = auswahl.gewaehlt()) {
            return Gewaehlt{G().Dialog_Ergebnis == 0 ? 0 : 1, lieferant->first, lieferant->second};
        }
    } catch (...) {
        // The picker's failures choose nothing.
    }
    return std::nullopt;
}

} // namespace

Lieferantenwahl::Lieferantenwahl(QWidget& fenster, std::function<void(int box, const QString& text)> schreibe,
                                 std::function<QWidget*(int box)> box)
    : QObject(&fenster), fenster_(fenster), schreibe_(std::move(schreibe)), box_(std::move(box))
{
}

void Lieferantenwahl::baueKnoepfe(QWidget* seite)
{
    for (int block = 0; block < 2; ++block) {
        auto* knopf = new QPushButton(QStringLiteral("..."), seite);
        knopf->setObjectName(QStringLiteral("LftAuswButton_%1").arg(block));
        knopf->setToolTip(QStringLiteral("Lieferant suchen (F4)"));
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setAutoDefault(false);
        connect(knopf, &QPushButton::clicked, this, [this, block] { waehle(block); });
        ui::keepRoomWhenHidden({knopf}); // shown while an article is in hand
        knoepfe_[std::size_t(block)] = knopf;
    }
}

void Lieferantenwahl::waehleZu(int box)
{
    if (box == Lieferant1 || box == Lieferanten_Nr1) {
        waehle(0);
    } else if (box == Lieferant2 || box == Lieferanten_Nr2) {
        waehle(1);
    }
}

void Lieferantenwahl::schalte(bool eingabe)
{
    for (QPushButton* knopf : knoepfe_) {
        if (knopf) {
            knopf->setVisible(eingabe);
        }
    }
}

void Lieferantenwahl::waehle(int block)
{
    if (const std::optional<Gewaehlt> wahl = frageLieferant(&fenster_, block)) {
        schreibe_(wahl->block == 0 ? Lieferanten_Nr1 : Lieferanten_Nr2, wahl->nummer);
        schreibe_(wahl->block == 0 ? Lieferant1 : Lieferant2, wahl->name);
    }
    fenster_.activateWindow();
    box_(block == 0 ? Bestell_Nr1 : Bestell_Nr2)->setFocus();
}

} // namespace zv::artikel
