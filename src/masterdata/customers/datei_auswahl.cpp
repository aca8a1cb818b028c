#include "masterdata/customers/datei_auswahl.h"

#include "app/dialogs/frmDlgOpen.h"

#include <utility>

namespace zv
{

namespace
{
DateiWaehler& waehlerSlot()
{
    static DateiWaehler waehler;
    return waehler;
}
} // namespace

std::optional<QString> waehleDatei(QWidget* parent, const DateiAnfrage& anfrage)
{
    if (waehlerSlot()) {
        return waehlerSlot()(parent, anfrage);
    }
    return dateiDialog(parent, anfrage.titel, anfrage.filter, anfrage.speichern, anfrage.vorgabe);
}

DateiWaehler setzeDateiWaehler(DateiWaehler waehler)
{
    return std::exchange(waehlerSlot(), std::move(waehler));
}

} // namespace zv
