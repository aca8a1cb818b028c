/*
 * Splits the text of a condition or sort into a flat list of tokens in one pass from left to
 * right, without judging whether their order makes sense. The readers share one cursor, pos_: the
 * first character of a token picks the reader, which fills the token and leaves the cursor behind
 * what it took. Text, number and date tokens also get their value here, so the parser need not
 * interpret the spelling again. Input that fits no token ends the pass with a JetSyntaxError, and
 * no partial list comes back.
 */
#include "platform/db/condition/jet_lexer.h"

#include "platform/db/condition/jet_values.h"

namespace zv::db
{

namespace
{

// Letters are those of Unicode, so a bare Straße is one word; a name that holds a space or starts
// with a digit needs brackets.
bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// ASCII digits only, unlike QChar::isDigit, so a digit of another script outside a name ends up in
// readSymbol and is refused.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

class Lexer
{
  public:
    explicit Lexer(const QString& text) : text_(text) {}

    std::vector<JetToken> run()
    {
        std::vector<JetToken> tokens;
        while (true) {
            // Skipping white space first makes token.position the place of the token itself. Each
            // reader must move pos_ forward or throw, or this loop would not end.
            while (pos_ < text_.size() && text_.at(pos_).isSpace())
                ++pos_;
            JetToken token;
            token.position = pos_;
            if (pos_ >= text_.size()) {
                // A fresh token has kind End, so even an empty text yields one token, and the
                // parser can rely on a last one.
                tokens.push_back(token);
                return tokens;
            }
            readToken(token);
            tokens.push_back(std::move(token));
        }
    }

  private:
    // Positions are reported counting from 1 and refer to the cursor: an unclosed '[' at the start
    // of the text is reported at 1, because enclosed() has not moved yet.
    [[noreturn]] void fail(const QString& detail) const
    {
        throw JetSyntaxError{detail + QStringLiteral(" an Stelle %1").arg(pos_ + 1)};
    }

    // Behind the end this gives a null character, which equals none of the characters tested for,
    // so the lookahead in the readers needs no length check.
    QChar at(qsizetype offset) const
    {
        const qsizetype i = pos_ + offset;
        return i < text_.size() ? text_.at(i) : QChar();
    }

    void readToken(JetToken& token)
    {
        const QChar c = at(0);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            return readText(token, c);
        if (c == QLatin1Char('['))
            return readName(token);
        if (c == QLatin1Char('#'))
            return readDate(token);
        // Digits are tested before names, so 12abc becomes the number 12 followed by the word abc.
        if (isDigit(c))
            return readNumber(token);
        if (isNameStart(c)) {
            const qsizetype start = pos_;
            while (pos_ < text_.size() && isNamePart(text_.at(pos_)))
                ++pos_;
            token.kind = JetToken::Kind::Word;
            token.text = text_.mid(start, pos_ - start);
            return;
        }
        readSymbol(token);
    }

    void readText(JetToken& token, QChar quote)
    {
        ++pos_;
        QString content;
        while (true) {
            if (pos_ >= text_.size())
                fail(QStringLiteral("Zeichenfolge ohne schließendes Anführungszeichen"));
            const QChar c = text_.at(pos_++);
            if (c == quote) {
                // The cursor already stands behind the quote, so at(0) is the character after it.
                // 'a''b' gives a'b, while '' finds no third quote and gives the empty text. The
                // other kind of quote is ordinary content.
                if (at(0) != quote)
                    break;
                ++pos_; // doubled quote stands for one
            }
            content += c;
        }
        token.kind = JetToken::Kind::Text;
        token.text = content;
        token.value = content;
    }

    // The text from behind the current character up to `close`, moving behind `close`.
    QString enclosed(QChar close, const QString& missing)
    {
        const qsizetype end = text_.indexOf(close, pos_ + 1);
        if (end < 0)
            fail(missing);
        const QString inside = text_.mid(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        return inside;
    }

    void readName(JetToken& token)
    {
        const QString name = enclosed(QLatin1Char(']'), QStringLiteral("Feldname ohne schließende Klammer"));
        // A '[' inside means that an earlier bracket was left open: "[A [B]" would otherwise read
        // as one field called "A [B".
        if (name.trimmed().isEmpty() || name.contains(QLatin1Char('[')))
            fail(QStringLiteral("ungültiger Feldname"));
        token.kind = JetToken::Kind::Name;
        token.text = name;
    }

    void readDate(JetToken& token)
    {
        const QString inside = enclosed(QLatin1Char('#'), QStringLiteral("Datum ohne schließendes #"));
        const auto date = jet::parseDateLiteral(inside);
        if (!date)
            fail(QStringLiteral("ungültiges Datum #%1#").arg(inside));
        token.kind = JetToken::Kind::Date;
        token.text = inside;
        token.value = *date;
    }

    void readNumber(JetToken& token)
    {
        const qsizetype start = pos_;
        bool isWhole = true;
        while (isDigit(at(0)))
            ++pos_;
        // The dot belongs to the number only when a digit follows; otherwise it stays behind as a
        // symbol of its own.
        if (at(0) == QLatin1Char('.') && isDigit(at(1))) {
            isWhole = false;
            ++pos_;
            while (isDigit(at(0)))
                ++pos_;
        }
        // Looks up to two characters ahead before taking the E, so 1E3 and 1E-3 are numbers, but
        // 12E is the number 12 and the word E.
        if ((at(0) == QLatin1Char('e') || at(0) == QLatin1Char('E')) &&
            (isDigit(at(1)) ||
             ((at(1) == QLatin1Char('+') || at(1) == QLatin1Char('-')) && isDigit(at(2))))) {
            isWhole = false;
            pos_ += 2;
            while (isDigit(at(0)))
                ++pos_;
        }
        token.kind = JetToken::Kind::Number;
        token.text = text_.mid(start, pos_ - start);
        bool ok = false;
        if (isWhole) {
            const qlonglong whole = token.text.toLongLong(&ok);
            if (ok)
                token.value = whole;
        }
        // Reached by fractions, by exponents and by whole numbers too large for qlonglong, which
        // become a double. One that overflows a double too, such as 1E999, is refused.
        if (!ok) {
            const double number = token.text.toDouble(&ok);
            if (!ok)
                fail(QStringLiteral("ungültige Zahl"));
            token.value = number;
        }
    }

    void readSymbol(JetToken& token)
    {
        static const char* const twoCharSymbols[] = {"<>", "<=", ">="};
        static const char* const comments[] = {"--", "/*", "*/"};
        // Comment marks are tested before single characters, so 5--3 is refused, whereas 5 - -3 is
        // read as two minus signs.
        const QString two = text_.mid(pos_, 2);
        for (const char* comment : comments) {
            if (two == QLatin1String(comment))
                fail(QStringLiteral("Kommentar"));
        }
        token.kind = JetToken::Kind::Symbol;
        // The longer symbols go first, or "<=" would come out as "<" and "=".
        for (const char* symbol : twoCharSymbols) {
            if (two == QLatin1String(symbol)) {
                token.text = two;
                pos_ += 2;
                return;
            }
        }
        const QChar c = at(0);
        if (!QStringLiteral("=<>+-*/&(),.").contains(c))
            fail(QStringLiteral("unerlaubtes Zeichen '%1'").arg(c));
        token.text = QString(c);
        ++pos_;
    }

    // Refers to the caller's text, which must outlive the lexer.
    const QString& text_;
    qsizetype pos_ = 0;
};

} // namespace

std::vector<JetToken> tokenizeJet(const QString& text)
{
    return Lexer(text).run();
}

} // namespace zv::db
