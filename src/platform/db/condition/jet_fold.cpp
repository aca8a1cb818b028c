#include "platform/db/condition/jet_fold.h"

#include "platform/db/core/german_collation.h"

#include <vector>

namespace zv::db
{

namespace
{

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}

bool isAscii(QStringView character)
{
    return character.size() == 1 && character.at(0).unicode() < 0x80;
}

} // namespace

QString jetFoldChar(QStringView character)
{
    if (isAscii(character)) // quick path: ASCII folds to lower case
        return QString(QChar(asciiLower(character.at(0).unicode())));
    return germanFold(character.toString());
}

void appendFoldedChar(QString& out, QStringView character)
{
    // The folds of the Latin letters, worked out once.
    constexpr char16_t kTableEnd = 0x250;
    static const std::vector<QString> latin = [] {
        std::vector<QString> table;
        for (char16_t c = 0; c < kTableEnd; ++c)
            table.push_back(germanFold(QString(QChar(c))));
        return table;
    }();
    if (isAscii(character))
        out += QChar(asciiLower(character.at(0).unicode()));
    else if (character.size() == 1 && character.at(0).unicode() < kTableEnd)
        out += latin[character.at(0).unicode()];
    else
        out += germanFold(character.toString());
}

} // namespace zv::db
