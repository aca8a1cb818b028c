#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace zv::handbuch
{

// One entry of a PDF's bookmarks: its level (1 a chapter, 2 a section, ...), its title, the page it
// leads to (counted from 0) and how far below the page's top edge it lands, in points.
struct Gliederungspunkt {
    int ebene = 1;
    QString titel;
    int seite = 0;
    double abstandOben = 0;
};

// A link on a page: the area that is clicked (in points from the page's top left corner) and where
// it leads, as a bookmark does.
struct Verweis {
    int seite = 0;
    QRectF flaeche;
    int zielSeite = 0;
    double zielAbstandOben = 0;
};

// Adds the bookmarks and links to a PDF written by QPdfWriter (which writes neither) as an
// incremental update at the file's end: the outline objects, the catalogue again with the outline,
// the link annotations with each page's list of annotations again, a cross-reference section and a
// trailer that points back to the file's own. Returns an empty text when done, else what went
// wrong (the file is then left as it was).
QString haengeGliederungAn(const QString& pdfDatei, const QList<Gliederungspunkt>& punkte,
                           const QList<Verweis>& verweise = {});

} // namespace zv::handbuch
