#include "app/state/path_helpers.h"

#include "app/state/global_state.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace zv
{
namespace
{

// Position (1-based) of the last "/" or "\" in the path, 0 when there is none.
int letzterTrenner(const QString& pfad)
{
    return std::max(Such_Rueckwaerts(pfad, QStringLiteral("/")),
                    Such_Rueckwaerts(pfad, QStringLiteral("\\")));
}

} // namespace

int Such_Rueckwaerts(const QString& text, const QString& gesucht, std::optional<int> start)
{
    if (text.size() < gesucht.size()) {
        return 0;
    }
    const int von = start.value_or(static_cast<int>(text.size() - gesucht.size() + 1));
    for (int pos = von; pos >= 1; --pos) {
        if (QStringView(text).mid(pos - 1, gesucht.size()) == gesucht) {
            return pos;
        }
    }
    return 0;
}

QString Get_Pfad(const QString& pfad)
{
    return pfad.left(letzterTrenner(pfad));
}

QString Get_Dateiname(const QString& pfad)
{
    return pfad.mid(letzterTrenner(pfad));
}

QString Ohne_Endung(const QString& name)
{
    const int punkt = Such_Rueckwaerts(name, QStringLiteral("."));
    if (punkt == 0 || punkt < letzterTrenner(name)) {
        return name;
    }
    return name.left(punkt - 1);
}

QString ProgrammDatei(const QString& dateiname)
{
    return QDir(G().AppPfad).filePath(dateiname);
}

bool istBloesserDateiname(const QString& name, qsizetype laengsterName)
{
    const QString n = name.trimmed();
    return !n.isEmpty() && n.size() <= laengsterName && !n.contains(QLatin1Char('/')) &&
           !n.contains(QLatin1Char('\\')) && !n.contains(QLatin1Char(':')) &&
           !n.contains(QStringLiteral("..")) && n != QStringLiteral(".") && !n.contains(QChar(0));
}

std::optional<QString> layoutnameImProgrammordner(const QString& pfad, const QString& programmordner,
                                                  qsizetype laengsterName)
{
    const QFileInfo datei(pfad);
    if (QDir::cleanPath(datei.absolutePath()) != QDir::cleanPath(QDir(programmordner).absolutePath()))
        return std::nullopt;
    if (!istBloesserDateiname(datei.fileName(), laengsterName))
        return std::nullopt;
    return datei.fileName();
}

std::optional<QString> gespeicherteProgrammDatei(const QString& name)
{
    if (!istBloesserDateiname(name))
        return std::nullopt;
    return ProgrammDatei(name.trimmed());
}

} // namespace zv
