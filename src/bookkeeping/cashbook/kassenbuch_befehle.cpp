#include "bookkeeping/cashbook/kassenbuch_befehle.h"

#include "app/state/firm_session.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/ui/messages/message_box.h"

#include <QHash>

namespace zv::kasse
{

namespace
{
QHash<QString, Kassenbefehl>& befehle()
{
    static QHash<QString, Kassenbefehl> tabelle;
    return tabelle;
}
} // namespace

bool bedarfErfuellt(Kassenbedarf bedarf, const Kassenbuchjahr& jahr)
{
    if (bedarf == Kassenbedarf::Firma)
        return requireFirm();
    if (bedarf == Kassenbedarf::Jahr && !jahr.offen()) {
        ui::information(QStringLiteral("Noch keine Datenbank geladen"));
        return false;
    }
    return true;
}

void registriereKassenbefehl(const QString& name, Kassenbefehl befehl, Kassenbedarf bedarf)
{
    befehle().insert(name, [befehl = std::move(befehl), bedarf](Kassenbuchlage& lage) {
        return bedarfErfuellt(bedarf, lage.jahr) ? befehl(lage) : Nachher::Nichts;
    });
}

const Kassenbefehl* kassenbefehl(const QString& name)
{
    const auto it = befehle().constFind(name);
    return it == befehle().constEnd() ? nullptr : &it.value();
}

void vergissKassenbefehle()
{
    befehle().clear();
}

} // namespace zv::kasse
