/*
 * Compiles a Like pattern into a list of elements and matches values against that list. Both sides
 * go through the same folding, the pattern once in compile and the value on each call of matches,
 * so comparing them is plain comparison of folded text. Folding can change the length of a
 * character, so matching keeps track of where each character of the value begins and ends in the
 * folded text. A malformed pattern yields no object at all, so matches needs no error path.
 */
#include "platform/db/condition/jet_like.h"

#include "platform/db/condition/jet_fold.h"

#include <QStringView>

namespace zv::db
{

namespace
{

// Reads the class that starts after the '[' at `pos`; moves `pos` behind its ']'.
template <typename Element> bool readClass(const QString& pattern, qsizetype& pos, Element& element)
{
    // Works on a copy of the position, so `pos` moves only when the whole class was read. The
    // element may already be partly filled on failure, and the caller then drops the pattern.
    qsizetype i = pos;
    if (i < pattern.size() && pattern.at(i) == QLatin1Char('!')) {
        element.negated = true;
        ++i;
    }
    const qsizetype first = i;
    while (i < pattern.size() && pattern.at(i) != QLatin1Char(']')) {
        const QChar low = pattern.at(i);
        QChar high = low;
        // A '-' that is not the first character of the class cannot start a range, and one
        // directly before ']' cannot join two ends. So [a-z] is one range, while [-a] and [a-]
        // each hold two single characters.
        const bool isRange = low != QLatin1Char('-') || i == first;
        if (isRange && i + 2 < pattern.size() && pattern.at(i + 1) == QLatin1Char('-') &&
            pattern.at(i + 2) != QLatin1Char(']')) {
            high = pattern.at(i + 2);
            i += 2;
        }
        // A single character is stored as a range from itself to itself, so matching knows only
        // ranges. The order is checked after folding, because folded units are what gets compared.
        const QString foldedLow = jetFoldChar(QStringView(&low, 1));
        const QString foldedHigh = jetFoldChar(QStringView(&high, 1));
        if (foldedHigh < foldedLow)
            return false;
        element.ranges.push_back({foldedLow, foldedHigh});
        ++i;
    }
    // A ']' directly after '[' or '[!' closes the class at once, so [] and [!] count as empty and
    // are refused.
    if (i >= pattern.size() || element.ranges.empty())
        return false; // unclosed or empty class
    pos = i + 1;
    return true;
}

} // namespace

std::optional<JetLikePattern> JetLikePattern::compile(const QString& pattern)
{
    JetLikePattern compiled;
    auto& elements = compiled.elements_;
    qsizetype pos = 0;
    while (pos < pattern.size()) {
        const qsizetype start = pos++;
        const QChar c = pattern.at(start);
        Element element{Element::Kind::Literal, {}, {}, false};
        if (c == QLatin1Char('*')) {
            // A run of '*' means the same as one, so only the first becomes an element.
            if (!elements.empty() && elements.back().kind == Element::Kind::AnyText)
                continue;
            element.kind = Element::Kind::AnyText;
        } else if (c == QLatin1Char('?')) {
            element.kind = Element::Kind::AnyChar;
        } else if (c == QLatin1Char('#')) {
            element.kind = Element::Kind::Digit;
        } else if (c == QLatin1Char('[')) {
            element.kind = Element::Kind::Class;
            if (!readClass(pattern, pos, element))
                return std::nullopt;
        } else {
            // A character outside the basic plane takes two QChars; they must be folded together
            // as one character.
            if (c.isHighSurrogate() && pos < pattern.size() && pattern.at(pos).isLowSurrogate())
                ++pos;
            const QString folded = jetFoldChar(QStringView(pattern).mid(start, pos - start));
            // Neighbouring plain characters merge into one literal, so 'ab*c' has three elements.
            // This lets matches search for a whole stretch with a single indexOf.
            if (!elements.empty() && elements.back().kind == Element::Kind::Literal) {
                elements.back().literal += folded;
                continue;
            }
            element.literal = folded;
        }
        elements.push_back(std::move(element));
    }
    return compiled;
}

bool JetLikePattern::matches(const QString& value) const
{
    // The folded value, and for each position where a character of the value starts, where it ends.
    QString folded;
    std::vector<qsizetype> charEnd;
    folded.reserve(value.size());
    charEnd.reserve(value.size() + 1);
    forEachCharacter(value, [&](qsizetype from, qsizetype to) {
        const qsizetype start = folded.size();
        appendFoldedChar(folded, QStringView(value).mid(from, to - from));
        if (folded.size() == start)
            return; // a character the collation ignores
        // New positions are filled with -1 and only the first gets the end. A character that folds
        // to two units at 4 and 5 gives charEnd[4] = 6 and charEnd[5] = -1, so '?', '#' and
        // classes take it whole or not at all.
        charEnd.resize(folded.size(), -1);
        charEnd[start] = folded.size();
    });
    const qsizetype length = folded.size();

    // Where one element starting at `pos` ends, or -1 when it does not match there.
    const auto step = [&](const Element& element, qsizetype pos) -> qsizetype {
        if (element.kind == Element::Kind::Literal) {
            return QStringView(folded).mid(pos).startsWith(element.literal) ? pos + element.literal.size()
                                                                            : -1;
        }
        // Negated classes need a character too: without this test [!a] could match at the end of
        // the value.
        if (pos >= length || charEnd[pos] < 0)
            return -1;
        const qsizetype end = charEnd[pos];
        if (element.kind == Element::Kind::Digit) {
            const QChar c = folded.at(pos);
            return end == pos + 1 && c >= QLatin1Char('0') && c <= QLatin1Char('9') ? end : -1;
        }
        if (element.kind == Element::Kind::Class) {
            const QString unit = folded.mid(pos, end - pos);
            bool inClass = false;
            // Compares the whole folded character with the bounds as text, so a character of
            // several units can still fall into a range.
            for (const Range& range : element.ranges)
                inClass = inClass || (range.low <= unit && unit <= range.high);
            return inClass != element.negated ? end : -1;
        }
        return end; // AnyChar
    };

    // Classic glob matching: each stretch between two '*' consumes a fixed amount from where it
    // starts, so trying the earliest place for each stretch finds a match when there is one.
    const qsizetype count = static_cast<qsizetype>(elements_.size());
    qsizetype element = 0;
    qsizetype pos = 0;
    qsizetype afterStar = -1;
    qsizetype starPos = 0;
    while (true) {
        if (element < count && elements_[element].kind == Element::Kind::AnyText) {
            // Remembers the element behind the '*' and tries it with the '*' taking nothing. A
            // later '*' overwrites both marks, so an earlier one is not revisited.
            afterStar = ++element;
            starPos = pos;
            continue;
        }
        if (element < count) {
            const qsizetype next = step(elements_[element], pos);
            if (next >= 0) {
                pos = next;
                ++element;
                continue;
            }
        } else if (pos == length || afterStar == count) {
            return true; // all matched, or a final '*' takes the rest
        }
        // With no '*' to widen, or nothing left for it to take, the mismatch is final.
        if (afterStar < 0 || starPos >= length)
            return false;
        // Lets the last '*' take one more unit and starts again behind it. For '*a' on "aba", the
        // a at 0 matches but leaves text over; the search from 1 finds the a at 2, which ends the
        // value.
        element = afterStar;
        pos = ++starPos;
        if (element < count &&
            elements_[element].kind == Element::Kind::Literal) { // skip straight to where the literal stands
            pos = starPos = folded.indexOf(elements_[element].literal, starPos);
            if (pos < 0)
                return false;
        }
    }
}

} // namespace zv::db
