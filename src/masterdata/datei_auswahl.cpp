#include "masterdata/datei_auswahl.h"

#include <QFileDialog>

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
    const QString filter = anfrage.filter.split(QLatin1Char(';')).join(QLatin1Char(' '));
    const QString pfad = anfrage.speichern
                             ? QFileDialog::getSaveFileName(parent, anfrage.titel, anfrage.vorgabe, filter)
                             : QFileDialog::getOpenFileName(parent, anfrage.titel, anfrage.vorgabe, filter);
    if (pfad.isEmpty()) {
        return std::nullopt;
    }
    return pfad;
}

DateiWaehler setzeDateiWaehler(DateiWaehler waehler)
{
    return std::exchange(waehlerSlot(), std::move(waehler));
}

} // namespace zv
