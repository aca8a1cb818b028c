#pragma once

#include <QList>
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

// Adds the bookmarks to a PDF written by QPdfWriter (which writes none) as an incremental update at
// the file's end: the outline objects, the catalogue again with the outline, a cross-reference
// section and a trailer that points back to the file's own. Returns an empty text when done, else
// what went wrong (the file is then left as it was).
QString haengeGliederungAn(const QString& pdfDatei, const QList<Gliederungspunkt>& punkte);

} // namespace zv::handbuch
