#pragma once

#include <QString>

namespace zv::handbuch
{

// What the typesetter makes: one PDF on A4 from the chapter files of a folder, with a title page,
// the table of contents, numbered headings, running heads, "Seite N von M" and bookmarks.
struct Satzauftrag {
    QString programm;     // the program's name, large on the title page and in the running head
    QString titel;        // the manual's title, where the title page's file gives none
    QString quellordner;  // NN-name.md, pictures as bilder/<id>.png
    QString bilderordner; // where the pictures <id>.png are
    QString ausgabe;      // the PDF written
};

// Writes the PDF; returns an empty text when done, else what went wrong. A picture that is missing
// is drawn as a framed note and named in `hinweise`.
QString setzeHandbuch(const Satzauftrag& auftrag, QString& hinweise);

} // namespace zv::handbuch
