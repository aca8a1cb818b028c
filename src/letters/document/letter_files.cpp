/*
 * Derives a letter's format number from its file name and moves letters between files and
 * LetterDocument by that number. Reading goes from file to bytes to a scratch document, whose
 * content the letter takes only after parsing succeeded. Writing builds all bytes before the
 * target is opened. The numbers 0, 1 and 3 must agree between letterFormatOf(), both switches and
 * the check in writeLetterFile().
 */
#include "letters/document/letter_files.h"

#include "letters/document/hed_format.h"
#include "letters/document/letter_document.h"
#include "letters/document/plain_text_format.h"
#include "letters/document/rtf_reader.h"
#include "letters/document/rtf_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>

namespace zv::briefe
{
namespace
{

// Letters larger than this are not read: no letter comes near it, a damaged or foreign file might.
constexpr qint64 kMaxLetterFileBytes = 256LL * 1024 * 1024;

} // namespace

int letterFormatOf(const QString& fileName)
{
    // "Brief.alt.RTF" gives "rtf" and so 3; a name ending in a point has an empty extension and
    // gives -1.
    const qsizetype point = fileName.lastIndexOf(QLatin1Char('.'));
    if (point < 0)
        return -1;
    const QString extension = fileName.mid(point + 1).toLower();
    if (extension == QLatin1String("hed"))
        return 0;
    if (extension == QLatin1String("txt"))
        return 1;
    if (extension == QLatin1String("rtf"))
        return 3;
    return -1;
}

bool readLetterBytes(LetterDocument& letter, const QByteArray& bytes, int format, int* unshown)
{
    LetterDocument read(nullptr, LetterDocument::Use::ReadInto);
    read.body().setUndoRedoEnabled(false);
    // The reader starts from the letter's own field table and page setup, not from defaults.
    read.fields() = letter.fields();
    read.setPageSetup(letter.pageSetup());
    bool ok = false;
    int leftOut = 0;
    switch (format) {
    case 0:
        ok = readHed(bytes, read);
        break;
    case 1:
        leftOut = readPlainText(bytes, read);
        ok = true;
        break;
    case 3:
        ok = readRtf(bytes, read);
        break;
    default:
        break;
    }
    // A failed parse or an unknown format ends here, with both the letter and *unshown untouched.
    if (!ok)
        return false;
    letter.takeContent(read);
    if (unshown)
        *unshown = leftOut;
    return true;
}

QString unshownCharactersText(const QString& fileName, int count)
{
    return QStringLiteral("Die Datei \"%1\" enthält %2 Zeichen, die der Editor nicht anzeigen kann "
                          "(Nullzeichen, unsichtbare Markierungen oder unvollständige Zeichen). "
                          "Der Text wurde ohne sie geöffnet.")
        .arg(fileName)
        .arg(count);
}

bool readLetterFile(LetterDocument& letter, const QString& path, int format, int* unshown)
{
    QFile file(path);
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (!QFileInfo(path).isFile() || file.size() > kMaxLetterFileBytes || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading breaks off; without this check a truncated
    // letter would be parsed.
    if (file.error() != QFileDevice::NoError)
        return false;
    return readLetterBytes(letter, bytes, format, unshown);
}

QByteArray letterBytes(const LetterDocument& letter, int format)
{
    switch (format) {
    case 0:
        return writeHed(letter);
    case 1:
        return writePlainText(letter);
    case 3:
        return writeRtf(letter);
    default:
        return {};
    }
}

bool writeLetterFile(const LetterDocument& letter, const QString& path, int format)
{
    // letterBytes() returns no bytes for an unknown format, which would otherwise replace the file
    // with an empty one.
    if (format != 0 && format != 1 && format != 3)
        return false;
    const QByteArray bytes = letterBytes(letter, format);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // The bytes sit in a temporary file until commit() renames it to the target.
    return file.commit();
}

} // namespace zv::briefe
