#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace zv::exchange
{

// The ";" text files of the import: one record a line, the first line naming the fields.

// The lines of a file, its bytes read by the rule of every text file (`runtime::decodeText`): UTF-8
// with or without its byte-order mark, else Windows-1252.
class ImportTextLines
{
  public:
    explicit ImportTextLines(QByteArrayView bytes);
    // Reads the whole of the file, from where it stands.
    explicit ImportTextLines(QIODevice& file);

    bool atEnd() const { return at_ >= text_.size(); }
    // The next line: up to and including its line feed, or to the end of the file; carriage returns
    // are left out wherever they stand.
    QString next();

  private:
    QString text_;
    qsizetype at_ = 0;
};

// The field names of a header line: the texts between its ";", the last one whether the line ends
// with ";" or not ("a;b;c;" and "a;b;c" both name a, b and c); an empty name is listed as "Leer".
QStringList importHeaderNames(const QString& line);

// Value n of a line (0: from the start to the first ";"), empty beyond the last one.
QString importLineValue(const QString& line, int n);

// The limits a line must keep: separators (99 for customers and suppliers; for articles 119 in a line
// that ends with ";", 118 otherwise) and length (32,766 characters, an article line without its
// closing ";" 32,765). A line beyond them raises runtime error 9.
void checkImportLineLimits(const QString& line, bool articleLine);
// The highest source position a line can give: 99 for customers and suppliers, 119 for articles.
int highestTextSourcePosition(bool articleLine);

} // namespace zv::exchange
