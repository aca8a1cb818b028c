// The entry rules of the employee boxes beyond the common ones: dates, the commission and the town
// from the postal code (the characters a box takes are the rule the window gives its record form).
#include "masterdata/VerkInp.h"

#include "app/firm_session.h"
#include "app/global_state.h"
#include "app/system_services.h"
#include "masterdata/eingabeboxen.h"
#include "masterdata/kunden_regeln.h"
#include "platform/ui/error_box.h"
#include "platform/ui/key_navigation.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace zv
{

void VerkInp::boxVerlassen(int box)
{
    if (mitarbeiter::istDatumsbox(box)) {
        setBoxText(box, kunden::normalisiereDatum(boxText(box)));
        return;
    }
    if (box == mitarbeiter::Provision && !boxText(box).isEmpty()) {
        nimmZahlpruefung(boxes_[mitarbeiter::Provision], mitarbeiter::pruefeProvision(boxText(box)));
    }
}

} // namespace zv
