// The entry rules of the customer boxes: what each box takes while the user types, and what is
// checked or completed when a box is left (the moves between the boxes are the record form's).
#include "masterdata/KundenMaske.h"

#include "app/datumsfeld.h"
#include "app/global_state.h"
#include "masterdata/eingabeboxen.h"
#include "masterdata/kunden_regeln.h"
#include "platform/format/number_convention.h"
#include "platform/ui/error_box.h"
#include "platform/ui/input_hint.h"
#include "platform/ui/message_box.h"

#include <QKeyEvent>

namespace zv
{

bool KundenMaske::eventFilter(QObject* watched, QEvent* event)
{
    const int box = boxOf(watched);
    return (box >= 0 && boxEreignis(watched, box, event)) || CustomerRecordHalf::eventFilter(watched, event);
}

bool KundenMaske::zeichenGetippt(int box, QKeyEvent* event)
{
    return zeichenNachRegel(boxes_[std::size_t(box)], *event, [this, box](QChar getippt) {
        return kunden::getippterBuchstabe(box, getippt, boxText(box).size(), format::decimalSeparator());
    });
}

void KundenMaske::boxVerlassen(int box)
{
    if (kunden::istDatumsbox(box)) {
        const QString getippt = boxText(box);
        setBoxText(box, kunden::normalisiereDatum(getippt));
        if (!getippt.isEmpty() && boxText(box).isEmpty()) {
            ui::explainInput(boxes_[std::size_t(box)], keinDatumHinweis(getippt));
        }
    } else if (kunden::istRabattbox(box)) {
        const kunden::Rabattpruefung pruefung = kunden::pruefeRabatt(boxText(box));
        if (pruefung.zuGross) {
            zahlZuGross(boxes_[std::size_t(box)]);
        } else {
            setBoxText(box, pruefung.text);
        }
    } else if (box == kunden::BIC || box == kunden::IBAN) {
        for (const auto& [ziel, text] :
             bank_->bankboxVerlassen(box, boxText(kunden::BIC), boxText(kunden::IBAN))) {
            setBoxText(ziel, text);
        }
    }
}

} // namespace zv
