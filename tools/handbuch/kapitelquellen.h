#pragma once

#include <QList>
#include <QMap>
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
    // The headings a link leads to: "NN-name.md#anchor" (the anchor as the heading's own in the
    // chapter file) to the heading as numbered in `text` ("8.1\u2002Aufbau des Fensters").
    QMap<QString, QString> ueberschriften;
};

// The anchor of a heading as links write it: in small letters, spaces as hyphens, without the
// punctuation ("Schritt 1: Firmendaten" gives "schritt-1-firmendaten").
QString anker(const QString& ueberschrift);

// Reads the chapter files NN-name.md of a folder (00-* is the title page).
Handbuchquelle leseKapitel(const QString& ordner);

// Numbers the headings of levels 1 to 3 of a Markdown text, outside fenced code, continuing the
// counts in `zaehler` (three counts, chapter first), and collects its pictures.
QString nummeriere(const QString& markdown, QList<int>& zaehler, QList<Bild>& bilder);

// The window ids of the pictures that the chapter files of a folder use.
QStringList bildIds(const QString& ordner);

// One row of the appendix "Menüs und Beschriftungen": the window's id and what the manual quotes of
// it, a menu path of its menu bar (steps joined by " › ") or a caption it shows; with the heading
// of its window's section, the window's caption as the user sees it.
struct Zitat {
    int zeile = 0; // the line of the file, counted from 1
    QString fenster;
    QString text;
    QString ueberschrift; // empty in a table that names the window in each row
    bool istMenuepfad() const { return text.contains(QStringLiteral(" › ")); }
};

// The quotes of a caption table: the rows of a table under the header row
// "| Fenster | Menüpfad oder Beschriftung |", and the rows of a table under the header row
// "| Menüpfad oder Beschriftung |" in a section of one window, whose heading is followed by the
// line "<!-- Fenster: id -->" (which the manual does not print).
QList<Zitat> leseZitate(const QString& markdown);

} // namespace zv::handbuch
