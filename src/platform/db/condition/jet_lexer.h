#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace zv::db
{

// One piece of a Jet condition or sort text.
struct JetToken {
    enum class Kind {
        Word,   // a bare name or keyword: Ort, And, Like, Year
        Name,   // a name in brackets: [Name Firma] (without the brackets)
        Text,   // 'text' or "text" (quotes removed, doubled quotes single)
        Number, // 12, 12.5, 1E3 (value holds qlonglong or double)
        Date,   // #3/1/2017# (value holds QDateTime)
        Symbol, // = <> < <= > >= + - * / & ( ) , .
        End,
    };
    Kind kind = Kind::End;
    QString text; // the word, name, text or symbol
    QVariant value;
    qsizetype position = 0;

    bool isSymbol(const char* symbol) const { return kind == Kind::Symbol && text == QLatin1String(symbol); }
    bool isWord(const char* word) const
    {
        return kind == Kind::Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
};

// Splits the text into tokens, the last one End. Throws JetSyntaxError on characters that have
// no place in a condition (';', '!', '?', comments, an unclosed quote, bracket or date).
std::vector<JetToken> tokenizeJet(const QString& text);

// What is wrong with a Jet text, in words for the error message.
struct JetSyntaxError {
    QString detail;
};

} // namespace zv::db
