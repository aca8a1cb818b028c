#include "letters/rtf_writer.h"

#include "letters/letter_document.h"

namespace zv::briefe
{

QByteArray writeRtf(const LetterDocument&)
{
    return {};
}

} // namespace zv::briefe
