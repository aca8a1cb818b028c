#pragma once

#include <QByteArray>

class QJsonArray;

namespace zv::briefe
{

class LetterDocument;

// The native letter file ".hed" (docs/letter-files.md): a JSON text with format name and version,
// page set-up, field codes, embedded pictures, text, header and footer.
inline constexpr int kHedVersion = 1;

QByteArray writeHed(const LetterDocument& letter);
// Reads a ".hed" file of this or an older version into an empty letter; false when the bytes are no
// such file or are damaged.
bool readHed(const QByteArray& bytes, LetterDocument& letter);

// Fills an empty part of a letter from items in the form of the native file's "body" (used by the
// readers of other formats); false when an item is damaged.
bool fillLetterPart(LetterDocument& letter, int part, const QJsonArray& items);

} // namespace zv::briefe
