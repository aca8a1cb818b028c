#include "platform/db/jet_fold.h"

#include "platform/db/german_collation.h"

namespace zv::db
{

QString jetFoldChar(QStringView character)
{
    if (character.size() == 1 && character.at(0).unicode() < 0x80) { // quick path: ASCII folds to lower case
        const char16_t c = character.at(0).unicode();
        return QString(QChar(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c));
    }
    return germanFold(character.toString());
}

} // namespace zv::db
