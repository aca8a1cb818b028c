// The entry rules of the employee boxes beyond the common ones: the characters a box takes, dates,
// the commission and the town from the postal code.
#include "masterdata/VerkInp.h"

#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/system_services.h"
#include "masterdata/eingabeboxen.h"
#include "masterdata/kunden_regeln.h"
#include "platform/format/number_convention.h"
#include "platform/ui/error_box.h"
#include "platform/ui/key_navigation.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace zv
{

bool VerkInp::zeichenGetippt(int box, QKeyEvent* event)
{
    return zeichenNachRegel(boxes_[std::size_t(box)], *event, [box](QChar getippt) {
        return mitarbeiter::getippterBuchstabe(box, getippt, format::decimalSeparator());
    });
}

void VerkInp::boxVerlassen(int box)
{
    if (mitarbeiter::istDatumsbox(box)) {
        setBoxText(box, kunden::normalisiereDatum(boxText(box)));
        return;
    }
    if (box == mitarbeiter::Provision && !boxText(box).isEmpty()) {
        const mitarbeiter::Provisionspruefung pruefung = mitarbeiter::pruefeProvision(boxText(box));
        if (pruefung.zuGross) {
            zahlZuGross(boxes_[mitarbeiter::Provision]);
        } else {
            setBoxText(box, pruefung.text);
        }
    }
}

} // namespace zv
