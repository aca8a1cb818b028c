#include "bookkeeping/kassenbuch_befehle.h"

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

void registriereKassenbefehl(const QString& name, Kassenbefehl befehl)
{
    befehle().insert(name, std::move(befehl));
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
