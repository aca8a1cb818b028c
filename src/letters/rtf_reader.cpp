#include "letters/rtf_reader.h"

#include "letters/letter_document.h"

namespace zv::briefe
{

bool readRtf(const QByteArray&, LetterDocument&)
{
    return false;
}

} // namespace zv::briefe
