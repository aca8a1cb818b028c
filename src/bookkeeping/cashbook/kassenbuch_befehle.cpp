#include "bookkeeping/cashbook/kassenbuch_befehle.h"

#include "app/state/firm_session.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/ui/messages/message_box.h"

#include <QHash>
#include <QSet>

namespace zv::kasse
{

namespace
{
QHash<QString, Kassenbefehl>& befehle()
{
    static QHash<QString, Kassenbefehl> tabelle;
    return tabelle;
}

// The names of the commands registered to run without a year.
QSet<QString>& ohneJahr()
{
    static QSet<QString> namen;
    return namen;
}
} // namespace

bool bedarfErfuellt(Kassenbedarf bedarf, const Kassenbuchjahr& jahr)
{
    if (bedarf == Kassenbedarf::Firma || bedarf == Kassenbedarf::FirmaOhneJahr)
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
    if (bedarf == Kassenbedarf::FirmaOhneJahr || bedarf == Kassenbedarf::OhneJahr)
        ohneJahr().insert(name);
    else
        ohneJahr().remove(name);
}

const Kassenbefehl* kassenbefehl(const QString& name)
{
    const auto it = befehle().constFind(name);
    return it == befehle().constEnd() ? nullptr : &it.value();
}

bool brauchtKassenjahr(const QString& name)
{
    return !ohneJahr().contains(name);
}

void vergissKassenbefehle()
{
    befehle().clear();
    ohneJahr().clear();
}

} // namespace zv::kasse
