#include "app/state/firm_opening_hook.h"

#include "platform/db/core/db_error.h"
#include "platform/db/database/database.h"
#include "platform/db/database/lock_wait.h"

#include <QStringList>
#include <map>
#include <optional>

namespace zv
{
namespace
{

std::map<QString, Oeffnungsarbeit>& oeffnungsschritte()
{
    static std::map<QString, Oeffnungsarbeit> schritte;
    return schritte;
}

QString liegengeblieben(const QString& grund, const QStringList& arbeiten)
{
    const QString folge =
        arbeiten.size() == 1
            ? QStringLiteral("Die Datenbank ist geöffnet, aber diese Arbeit beim Öffnen ist nicht "
                             "getan; das Programm holt sie beim nächsten Öffnen nach:")
            : QStringLiteral("Die Datenbank ist geöffnet, aber diese Arbeiten beim Öffnen sind "
                             "nicht getan; das Programm holt sie beim nächsten Öffnen nach:");
    return grund + QLatin1Char(' ') + folge + QStringLiteral("\n- ") + arbeiten.join(QStringLiteral("\n- "));
}

} // namespace

void registriereOeffnungsschritt(const QString& name, const QString& arbeit, Oeffnungsschritt schritt)
{
    oeffnungsschritte()[name] = {arbeit, std::move(schritt)};
}

QString fuehreOeffnungsschritteAus(db::Database& firma, const std::vector<Oeffnungsarbeit>& zuerst)
{
    std::vector<Oeffnungsarbeit> schritte = zuerst;
    for (const auto& eintrag : oeffnungsschritte())
        schritte.push_back(eintrag.second);
    QStringList liegen;
    QString grund;
    std::optional<db::NoLockWait> ohneWarten;
    for (const Oeffnungsarbeit& eintrag : schritte) {
        try {
            eintrag.schritt(firma);
        } catch (const db::DbError& fehler) {
            liegen << eintrag.arbeit;
            const bool gehalten = fehler.number() == db::err::DatabaseLocked;
            if (gehalten && !ohneWarten)
                ohneWarten.emplace(); // waited once: a later step that must write is left at once
            if (grund.isEmpty())
                grund = gehalten ? QStringLiteral("Ein anderes Programm schreibt gerade in die Datei '%1'.")
                                       .arg(firma.path())
                                 : QStringLiteral("Beim Öffnen der Datei '%1' ist ein Fehler aufgetreten: %2")
                                       .arg(firma.path(), fehler.text());
        }
    }
    return liegen.isEmpty() ? QString() : liegengeblieben(grund, liegen);
}

} // namespace zv
