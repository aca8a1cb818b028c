#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace zv::db
{

// A compiled Jet Like pattern: * any text, ? one character, # one digit, [abc], [a-z], [!...] one
// character of (or not of) a class; everything else stands for itself. Matching ignores case and
// umlauts the German way (see jet_fold.h): 'mü*' finds "Müller" and "MULLER", 'Stra?e' "Straße".
class JetLikePattern
{
  public:
    // Nothing when the pattern is malformed (an unclosed or empty class, a reversed range).
    static std::optional<JetLikePattern> compile(const QString& pattern);
    bool matches(const QString& value) const;

  private:
    struct Range {
        QString low; // folded
        QString high;
    };
    struct Element {
        enum class Kind { Literal, AnyChar, Digit, AnyText, Class } kind;
        QString literal; // folded, for Literal
        std::vector<Range> ranges;
        bool negated = false;
    };
    std::vector<Element> elements_;
};

} // namespace zv::db
