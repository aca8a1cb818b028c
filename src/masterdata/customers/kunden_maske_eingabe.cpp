// The entry rules of the customer boxes: what is checked or completed when a box is left (the moves
// between the boxes and the characters a box takes, by the window's rule, are the record form's).
#include "masterdata/customers/KundenMaske.h"

#include "app/dialogs/datumsfeld.h"
#include "masterdata/form/eingabeboxen.h"
#include "masterdata/kinds/kunden_regeln.h"
#include "platform/ui/messages/input_hint.h"

namespace zv
{

bool KundenMaske::eventFilter(QObject* watched, QEvent* event)
{
    const int box = boxOf(watched);
    return (box >= 0 && boxEreignis(watched, box, event)) || CustomerRecordHalf::eventFilter(watched, event);
}

void KundenMaske::boxVerlassen(int box)
{
    if (kunden::istDatumsbox(box)) {
        const QString getippt = boxText(box);
        setBoxText(box, kunden::normalisiereDatum(getippt));
        if (!getippt.isEmpty() && boxText(box).isEmpty()) {
            ui::explainInput(boxes_[std::size_t(box)], keinDatumHinweis(getippt));
        }
    } else if (box == kunden::BIC || box == kunden::IBAN) {
        for (const auto& [ziel, text] :
             bank_->bankboxVerlassen(box, boxText(kunden::BIC), boxText(kunden::IBAN))) {
            setBoxText(ziel, text);
        }
    }
}

} // namespace zv
