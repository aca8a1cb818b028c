// The entry rules of the employee boxes beyond the common ones: dates, the commission and the town
// from the postal code (the characters a box takes are the rule the window gives its record form).
#include "masterdata/employees/VerkInp.h"

#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/system_services.h"
#include "masterdata/form/eingabeboxen.h"
#include "masterdata/kinds/kunden_regeln.h"
#include "platform/ui/editing/key_navigation.h"
#include "platform/ui/messages/error_box.h"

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
    }
}

} // namespace zv
