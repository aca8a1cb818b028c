#pragma once

#include <QString>
#include <QStringView>

namespace zv::db
{

// One character (one code point: a QChar or a surrogate pair) folded the way the German collation
// compares it (germanFold): lower case, umlauts and accents on their base letter, ß as ss.
QString jetFoldChar(QStringView character);
// Appends the folded character to `out` (without a temporary text for ASCII).
void appendFoldedChar(QString& out, QStringView character);

// Calls `visit(start, end)` for each character of `text` (a surrogate pair is one character).
template <typename Visit> void forEachCharacter(const QString& text, Visit visit)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i++;
        if (text.at(start).isHighSurrogate() && i < text.size() && text.at(i).isLowSurrogate())
            ++i;
        visit(start, i);
    }
}

} // namespace zv::db
