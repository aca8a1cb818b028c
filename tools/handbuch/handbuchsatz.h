#pragma once

#include <QSizeF>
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

// A picture's place on the page. A window is set at 130 of its pixels per inch, so that its text
// reads on paper about as large as on a screen held at reading distance; where the text's width or
// the page's height asks it, it is set smaller, but a picture set at more than
// `HoechstensPixelJeZoll` cannot be read at 100 % and is refused: such a window is cut to the part
// the text explains before it goes into the manual.
inline constexpr double BildPixelJeZoll = 130;
inline constexpr double HoechstensPixelJeZoll = 155;
struct Bildplatz {
    QSizeF groesseMm;   // width and height on the page
    double pixelJeZoll; // the picture's pixels per inch as placed
};
Bildplatz bildplatz(QSize pixel);

// Writes the PDF; returns an empty text when done, else what went wrong. A picture that is missing
// is drawn as a framed note and named in `hinweise`; a picture that would be set at more than
// `HoechstensPixelJeZoll` is an error that names it.
QString setzeHandbuch(const Satzauftrag& auftrag, QString& hinweise);

} // namespace zv::handbuch
