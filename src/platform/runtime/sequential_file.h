#pragma once

#include "platform/runtime/text_file.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// Sequential files of items, the format of the program folder's settings files: a text item in
// double quotes, a number bare (with "." as decimal point), a truth value as #TRUE# or #FALSE#, the
// items of one statement separated by commas, CR LF after each statement.
//
// Quotes inside a text: the old format could not hold them (a quote ended the item). Here a quote
// inside a text is written doubled ("Firma ""Nord""") and read back as one quote; texts without a
// quote are written exactly as before, so files stay readable both ways.
namespace zv::runtime
{

// Writes one file statement by statement; nothing reaches the disk before commit().
class SequentialFileWriter
{
  public:
    explicit SequentialFileWriter(QString path, TextEncoding encoding = TextEncoding::Utf8);

    // One statement: the items (QString, integer and floating-point numbers, bool; an invalid
    // QVariant writes an empty item) separated by commas, then CR LF. Any other type throws
    // std::invalid_argument.
    void write(const QVariantList& items);
    // Replaces the file with what was written (see writeTextFile; throws RuntimeError).
    void commit();

    // The text of one statement, without the line end.
    static QString formatStatement(const QVariantList& items);

  private:
    QString path_;
    TextEncoding encoding_;
    QString content_;
};

// Reads a file item by item. An item is a quoted text (which may hold commas and line ends), or
// the characters up to the next comma or line end with blanks and tabs trimmed; the comma or line
// end after an item is consumed.
class SequentialFileReader
{
  public:
    // Nothing when the file does not exist (error 53: the defaults stand); throws RuntimeError 75
    // when it exists but cannot be read. The text is read as UTF-8 when valid, else Windows-1252.
    static std::optional<SequentialFileReader> open(const QString& path);
    // A reader over a text already in memory.
    explicit SequentialFileReader(QString content);

    // Whether everything has been read.
    bool atEnd() const;

    // The next item as text: the text inside the quotes, or the bare characters. Reading past the
    // end throws RuntimeError 62 "Input past end of file".
    QString readText();
    // The next item as a number: empty gives 0, #TRUE# -1, #FALSE# 0; other non-numbers throw
    // RuntimeError 13 "Type mismatch", a number outside the range RuntimeError 6 "Overflow".
    int readInt();
    double readDouble();
    // The next item as a truth value: #TRUE#/#FALSE#, "True"/"False" or a number (not 0 is true).
    bool readBool();
    // The items up to the end of the current line (of the current statement) as texts.
    QStringList readLine();

  private:
    struct Item {
        QString text;
        bool quoted = false;
        bool endsLine = false;
    };
    Item readItem();
    void skipBlanks();

    QString content_;
    qsizetype position_ = 0;
};

} // namespace zv::runtime
