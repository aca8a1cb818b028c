#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zv::handbuch
{

// A picture of the text: its caption and the id of the window it shows (bilder/<id>.png).
struct Bild {
    QString unterschrift;
    QString id;
};

// The manual's sources as the typesetter takes them: the title page, the chapters joined in the order
// of their file names with their headings numbered ("# 2 Kunden", "## 2.1 Suchen"), and the pictures
// in the order they appear.
struct Handbuchquelle {
    QString titelseite; // Markdown of 00-*.md, empty without one
    QString text;
    QList<Bild> bilder;
};

// Reads the chapter files NN-name.md of a folder (00-* is the title page).
Handbuchquelle leseKapitel(const QString& ordner);

// Numbers the headings of levels 1 to 3 of a Markdown text, outside fenced code, continuing the
// counts in `zaehler` (three counts, chapter first), and collects its pictures.
QString nummeriere(const QString& markdown, QList<int>& zaehler, QList<Bild>& bilder);

// The window ids of the pictures that the chapter files of a folder use.
QStringList bildIds(const QString& ordner);

// One row of the appendix "Menüs und Beschriftungen": the window's id and what the manual quotes of
// it, a menu path of its menu bar (steps joined by " › ") or a caption it shows.
struct Zitat {
    int zeile = 0; // the line of the file, counted from 1
    QString fenster;
    QString text;
    bool istMenuepfad() const { return text.contains(QStringLiteral(" › ")); }
};

// The rows of the table under the header row "| Fenster | Menüpfad oder Beschriftung |".
QList<Zitat> leseZitate(const QString& markdown);

} // namespace zv::handbuch
