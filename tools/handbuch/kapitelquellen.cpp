#include "handbuch/kapitelquellen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace zv::handbuch
{
namespace
{

QString leseText(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll());
}

const QRegularExpression& bildZeile()
{
    static const QRegularExpression muster(
        QStringLiteral("^\\s*!\\[([^\\]]*)\\]\\(bilder/([A-Za-z0-9_-]+)\\.png\\)\\s*$"));
    return muster;
}

} // namespace

QString nummeriere(const QString& markdown, QList<int>& zaehler, QList<Bild>& bilder)
{
    static const QRegularExpression ueberschrift(QStringLiteral("^(#{1,3})\\s+(.*?)\\s*#*\\s*$"));
    while (zaehler.size() < 3)
        zaehler << 0;
    QStringList zeilen = markdown.split(QLatin1Char('\n'));
    bool imCode = false;
    for (QString& zeile : zeilen) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        const QString ohneEinzug = zeile.trimmed();
        if (ohneEinzug.startsWith(QLatin1String("```")) || ohneEinzug.startsWith(QLatin1String("~~~"))) {
            imCode = !imCode;
            continue;
        }
        if (imCode)
            continue;
        if (const auto bild = bildZeile().match(zeile); bild.hasMatch()) {
            bilder.append({bild.captured(1).trimmed(), bild.captured(2)});
            continue;
        }
        const auto treffer = ueberschrift.match(zeile);
        if (!treffer.hasMatch())
            continue;
        const int ebene = static_cast<int>(treffer.captured(1).size());
        ++zaehler[ebene - 1];
        for (int tiefer = ebene; tiefer < 3; ++tiefer)
            zaehler[tiefer] = 0;
        QStringList nummer;
        for (int i = 0; i < ebene; ++i)
            nummer << QString::number(zaehler[i]);
        zeile = treffer.captured(1) + QLatin1Char(' ') + nummer.join(QLatin1Char('.')) +
                QStringLiteral("\u2002") + treffer.captured(2);
    }
    return zeilen.join(QLatin1Char('\n'));
}

QString anker(const QString& ueberschrift)
{
    QString a;
    for (const QChar c : ueberschrift.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            a += c;
        else if (c == QLatin1Char(' '))
            a += QLatin1Char('-');
    }
    return a;
}

namespace
{

// The headings of a chapter file by their anchors (a second heading of the same anchor gets "-1",
// a third "-2", ...), found line by line in the file and in its numbered text.
void sammleUeberschriften(const QString& datei, const QString& text, const QString& nummeriert,
                          QMap<QString, QString>& ziele)
{
    static const QRegularExpression ueberschrift(QStringLiteral("^#{1,3}\\s+(.*?)\\s*#*\\s*$"));
    const QStringList vorher = text.split(QLatin1Char('\n'));
    const QStringList nachher = nummeriert.split(QLatin1Char('\n'));
    QMap<QString, int> gesehen;
    for (qsizetype i = 0; i < vorher.size() && i < nachher.size(); ++i) {
        QString zeile = vorher[i];
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        if (zeile == nachher[i])
            continue; // no heading, or one in fenced code
        const auto alt = ueberschrift.match(zeile);
        const auto neu = ueberschrift.match(nachher[i]);
        if (!alt.hasMatch() || !neu.hasMatch())
            continue;
        QString a = anker(alt.captured(1));
        if (const int mal = gesehen[a]++; mal > 0)
            a += QStringLiteral("-%1").arg(mal);
        ziele.insert(datei + QLatin1Char('#') + a, neu.captured(1));
    }
}

} // namespace

Handbuchquelle leseKapitel(const QString& ordner)
{
    Handbuchquelle quelle;
    QList<int> zaehler;
    const QStringList dateien =
        QDir(ordner).entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files, QDir::Name);
    QStringList kapitel;
    for (const QString& name : dateien) {
        const QString text = leseText(QDir(ordner).filePath(name));
        if (name.startsWith(QLatin1String("00-"))) {
            quelle.titelseite = text;
        } else {
            kapitel << nummeriere(text, zaehler, quelle.bilder);
            sammleUeberschriften(name, text, kapitel.last(), quelle.ueberschriften);
        }
    }
    quelle.text = kapitel.join(QStringLiteral("\n\n"));
    return quelle;
}

QStringList bildIds(const QString& ordner)
{
    QStringList ids;
    for (const QString& name : QDir(ordner).entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        for (const QString& zeile : leseText(QDir(ordner).filePath(name)).split(QLatin1Char('\n'))) {
            if (const auto bild = bildZeile().match(zeile);
                bild.hasMatch() && !ids.contains(bild.captured(2)))
                ids << bild.captured(2);
        }
    }
    return ids;
}

QList<Zitat> leseZitate(const QString& markdown)
{
    static const QRegularExpression fensterZeile(QStringLiteral("^<!--\\s*Fenster:\\s*(\\S+)\\s*-->$"));
    static const QRegularExpression ueberschriftZeile(QStringLiteral("^#{1,6}\\s+(.*?)\\s*#*$"));
    QList<Zitat> zitate;
    bool inTabelle = false;
    QString abschnitt, abschnittsfenster;
    bool einspaltig = false;
    const QStringList zeilen = markdown.split(QLatin1Char('\n'));
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString zeile = zeilen[i].trimmed();
        if (const auto u = ueberschriftZeile.match(zeile); u.hasMatch()) {
            abschnitt = u.captured(1);
            abschnittsfenster.clear();
        } else if (const auto f = fensterZeile.match(zeile); f.hasMatch()) {
            abschnittsfenster = f.captured(1);
        }
        if (!zeile.startsWith(QLatin1Char('|'))) {
            inTabelle = false;
            continue;
        }
        // The cells between the outer bars; a bar written with a backslash before it stands in a cell.
        QString innen = zeile.mid(1);
        if (innen.endsWith(QLatin1Char('|')))
            innen.chop(1);
        QStringList zellen =
            innen.replace(QStringLiteral("\\|"), QStringLiteral("\x01")).split(QLatin1Char('|'));
        for (QString& z : zellen)
            z = z.replace(QChar(1), QLatin1Char('|')).trimmed();
        if (zellen.size() == 1 && zellen[0] == QStringLiteral("Menüpfad oder Beschriftung") &&
            !abschnittsfenster.isEmpty()) {
            inTabelle = true;
            einspaltig = true;
            continue;
        }
        if (zellen.size() >= 2 && zellen[0] == QLatin1String("Fenster") &&
            zellen[1] == QStringLiteral("Menüpfad oder Beschriftung")) {
            inTabelle = true;
            einspaltig = false;
            continue;
        }
        if (!inTabelle || zellen[0].startsWith(QLatin1Char('-')) || zellen[0].startsWith(QLatin1Char(':')))
            continue;
        if (einspaltig)
            zitate.append({i + 1, abschnittsfenster, zellen[0], abschnitt});
        else if (zellen.size() >= 2)
            zitate.append({i + 1, zellen[0], zellen[1], {}});
    }
    return zitate;
}

} // namespace zv::handbuch
