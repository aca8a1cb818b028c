#pragma once

#include <QByteArrayView>

namespace zv::foreign
{

enum class ParadoxCheck {
    Sound,
    NotParadox, // no Paradox table (another file type, version or block size), or one with a password
    Damaged,    // a Paradox table whose header or block chain contradicts itself or the file's size
};

// Whether the bytes of a Paradox table (.db) hold together as pxlib needs them to: a table (not an
// index) of a version and block size pxlib knows, a header of the size it names within the file,
// field descriptions within the header, and a chain of data blocks from the first block on whose
// every number names a whole block within the file, that ends without coming round to a block
// again, whose blocks hold the records they claim, and that holds at least the records the header
// counts. pxlib walks that chain without such limits and loops without end on a damaged one.
ParadoxCheck checkParadoxTable(QByteArrayView bytes);

} // namespace zv::foreign
