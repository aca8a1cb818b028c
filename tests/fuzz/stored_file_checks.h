#pragma once

#include <QByteArray>
#include <QString>

// One stored file's bytes through one reader. A reader must neither crash nor throw on any bytes,
// and what it accepts must lie within the ranges of its format; a layout it accepts must also
// come back unchanged when it is written and read again. Each check returns what went wrong,
// empty when nothing did.
namespace zv::fuzz
{

QString checkGridLayout(const QByteArray& bytes);
QString checkLayoutFile(const QByteArray& bytes);
// The preview reader reads files: the bytes go to `scratchFolder` first.
QString checkPreviewFile(const QByteArray& bytes, const QString& scratchFolder);

// A letter's RTF file through the letters' RTF reader; an accepted file must come back through the
// writer and the reader with the same text.
QString checkLetterRtf(const QByteArray& bytes);

// A preview file of two pages with every kind of item and a picture, written by the program.
QByteArray samplePreviewFile(const QString& scratchFolder);

} // namespace zv::fuzz
