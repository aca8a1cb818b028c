/*
 * Reads conditions and sort texts by recursive descent, one method per level of precedence, each
 * calling the next tighter level for its operands. The text is split into tokens when the parser
 * is constructed; after that the methods only move an index over the list, mostly looking one
 * token ahead. Each node gets its type as it is built, from fields, literals, functions and
 * operands, because the SQL emitter chooses conversions and collation by it. A depth counter
 * shared by the recursive levels bounds the stack. The first error throws and ends the parse.
 */
#include "platform/db/condition/jet_parser.h"

#include "platform/db/condition/jet_functions.h"
#include "platform/db/condition/jet_lexer.h"

#include <QScopeGuard>
#include <algorithm>
#include <initializer_list>

namespace zv::db
{

namespace
{

// Nesting deeper than this is no stored condition but an attempt to exhaust the stack.
constexpr int kMaxDepth = 100;
// The original engine took statements of about 64,000 characters; a longer text is refused before
// it is read.
constexpr qsizetype kMaxLength = 64000;

// Runs in the constructor's initializer list, so a text that is too long or cannot be split throws
// before parsing starts. Exactly 64,000 characters still pass.
std::vector<JetToken> tokensOf(const QString& text)
{
    if (text.size() > kMaxLength)
        throw JetSyntaxError{QStringLiteral("länger als %1 Zeichen").arg(kMaxLength)};
    return tokenizeJet(text);
}

// Words that cannot be a bare field name; in brackets they can, since [Like] arrives as a Name
// token and skips this test. Eqv, Imp and Mod are listed although no level reads them as
// operators, so "A Mod 2" ends in a syntax error instead of a search for a field called Mod.
bool isReserved(const QString& word)
{
    static const char* const reserved[] = {"And",  "Or",      "Not", "Xor",  "Eqv",   "Imp", "Like", "Is",
                                           "Null", "Between", "In",  "True", "False", "Mod", "Asc",  "Desc"};
    for (const char* r : reserved) {
        if (word.compare(QLatin1String(r), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The number types merge into one, as do Text and Memo, because conversions and collation depend
// only on this coarser type.
JetType typeOfField(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Double:
        return JetType::Number;
    case FieldType::Date:
        return JetType::Date;
    case FieldType::Text:
    case FieldType::Memo:
        return JetType::Text;
    }
    return JetType::Unknown;
}

JetNodePtr makeNode(JetNode::Kind kind, JetType type, const QString& name = {})
{
    auto node = std::make_unique<JetNode>();
    node->kind = kind;
    node->type = type;
    node->name = name;
    return node;
}

// Serves one text: call condition() or sortKeys() once. From loosest to tightest the levels are
// Xor, Or, And, Not, comparison, &, + and -, * and /, sign, and finally primary.
class Parser
{
  public:
    Parser(const QString& text, const ColumnLookup& columns) : tokens_(tokensOf(text)), columns_(columns) {}

    JetNodePtr condition()
    {
        JetNodePtr root = expression();
        // The levels stop at the first token they cannot use, so anything left over shows up only
        // here. In "A = B = C" the comparison takes one operator, and the second '=' is reported
        // as unexpected.
        if (peek().kind != JetToken::Kind::End)
            fail(QStringLiteral("unerwartetes '%1'").arg(peek().text));
        return root;
    }

    // Needs at least one key: an empty sort text fails at the field name, and so does a trailing
    // comma.
    std::vector<JetSortKey> sortKeys()
    {
        std::vector<JetSortKey> keys;
        while (true) {
            JetSortKey key;
            if (peek().isSymbol("-")) {
                next();
                key.descending = true;
            }
            if (!isFieldStart())
                fail(QStringLiteral("Feldname erwartet"));
            key.column = fieldRef();
            // After a leading '-' the direction is settled, so Asc or Desc is not read and "-A
            // DESC" fails at the missing comma.
            if (!key.descending && (peek().isWord("Asc") || peek().isWord("Desc")))
                key.descending = next().isWord("Desc");
            keys.push_back(std::move(key));
            if (peek().kind == JetToken::Kind::End)
                return keys;
            expectSymbol(",");
        }
    }

  private:
    [[noreturn]] void fail(const QString& detail) const { throw JetSyntaxError{detail}; }

    const JetToken& peek(int ahead = 0) const
    {
        // Clamps to the last token, which is End, so peek(1) at the end of the text stays within
        // the list.
        const size_t i = std::min(index_ + ahead, tokens_.size() - 1);
        return tokens_[i];
    }
    // The token is returned by reference after the index has moved; that works because the list
    // does not change after construction. End is not passed, however often this is called.
    const JetToken& next()
    {
        const JetToken& token = tokens_[index_];
        if (index_ + 1 < tokens_.size())
            ++index_;
        return token;
    }
    bool acceptWord(const char* word)
    {
        if (!peek().isWord(word))
            return false;
        next();
        return true;
    }
    void expectWord(const char* word)
    {
        if (!acceptWord(word))
            fail(QStringLiteral("'%1' erwartet").arg(QLatin1String(word)));
    }
    void expectSymbol(const char* symbol)
    {
        if (!peek().isSymbol(symbol))
            fail(QStringLiteral("'%1' erwartet").arg(QLatin1String(symbol)));
        next();
    }

    // Guards every level that can recurse into itself.
    struct DepthGuard {
        // One pair of brackets costs three levels: expression, notLevel and unary. A field in 32
        // nested pairs reaches depth 99; a 33rd pair exceeds the limit of 100.
        explicit DepthGuard(Parser& parser) : parser_(parser)
        {
            if (++parser_.depth_ > kMaxDepth)
                parser_.fail(QStringLiteral("zu tief geschachtelt"));
        }
        ~DepthGuard() { --parser_.depth_; }
        Parser& parser_;
    };

    // The left operand becomes child 0 and the right one child 1; the emitter addresses them by
    // these places.
    static JetNodePtr binary(JetNode::Kind kind, JetType type, const QString& name, JetNodePtr left,
                             JetNodePtr right)
    {
        JetNodePtr node = makeNode(kind, type, name);
        node->children.push_back(std::move(left));
        node->children.push_back(std::move(right));
        return node;
    }

    // Xor binds weaker than Or, Or weaker than And, And weaker than Not.
    JetNodePtr expression()
    {
        DepthGuard guard(*this);
        return logicalChain("Xor", &Parser::orLevel);
    }
    JetNodePtr orLevel() { return logicalChain("Or", &Parser::andLevel); }
    JetNodePtr andLevel() { return logicalChain("And", &Parser::notLevel); }

    // Operands read by `operandLevel` joined by the logical operator `word`: one node with all of
    // them, so a long chain costs neither stack nor depth.
    JetNodePtr logicalChain(const char* word, JetNodePtr (Parser::*operandLevel)())
    {
        // Without the operator the single operand passes through unwrapped, so a plain comparison
        // gains no extra nodes from the Xor, Or and And levels.
        JetNodePtr first = (this->*operandLevel)();
        if (!peek().isWord(word))
            return first;
        JetNodePtr chain = makeNode(JetNode::Kind::Logical, JetType::Bool, QLatin1String(word));
        chain->children.push_back(std::move(first));
        // "A And B And C" becomes one And node with three children in the order of the text.
        while (acceptWord(word))
            chain->children.push_back((this->*operandLevel)());
        return chain;
    }

    // The prefix Not takes a whole comparison: "Not A = 1" negates the comparison, not A. The Not
    // before Like, Between or In is read by comparison() and ends up as a flag on that node.
    JetNodePtr notLevel()
    {
        DepthGuard guard(*this);
        if (!acceptWord("Not"))
            return comparison();
        JetNodePtr node = makeNode(JetNode::Kind::Not, JetType::Bool);
        node->children.push_back(notLevel());
        return node;
    }

    JetNodePtr comparison()
    {
        JetNodePtr left = concatenation();
        static const char* const operators[] = {"=", "<>", "<", "<=", ">", ">="};
        // Symbol tokens are compared as a whole, so the order of this list does not matter: "<"
        // does not match a "<=" token.
        for (const char* op : operators) {
            if (peek().isSymbol(op)) {
                next();
                return binary(JetNode::Kind::Compare, JetType::Bool, QLatin1String(op), std::move(left),
                              concatenation());
            }
        }
        // Is is accepted only with Null or Not Null; the field or value before it becomes the only
        // child.
        if (acceptWord("Is")) {
            JetNodePtr node = makeNode(JetNode::Kind::IsNull, JetType::Bool);
            node->negated = acceptWord("Not");
            expectWord("Null");
            node->children.push_back(std::move(left));
            return node;
        }
        // Consumed before it is known what follows, which is why the end of this method has to
        // refuse a Not that none of the three operators used.
        const bool negated = acceptWord("Not");
        if (acceptWord("Like")) {
            JetNodePtr node =
                binary(JetNode::Kind::Like, JetType::Bool, {}, std::move(left), concatenation());
            node->negated = negated;
            return node;
        }
        if (acceptWord("Between")) {
            JetNodePtr node = makeNode(JetNode::Kind::Between, JetType::Bool);
            node->negated = negated;
            node->children.push_back(std::move(left));
            node->children.push_back(concatenation());
            // The bounds are read at a level that does not know And, so the first And is left for
            // this line. In "A Between 1 And 5 And B = 2" only the second one reaches andLevel.
            expectWord("And");
            node->children.push_back(concatenation());
            return node;
        }
        if (acceptWord("In")) {
            JetNodePtr node = makeNode(JetNode::Kind::In, JetType::Bool);
            node->negated = negated;
            // Child 0 is the value tested and the list follows from child 1. The list needs at
            // least one entry, since the loop reads one before it looks for a comma.
            node->children.push_back(std::move(left));
            expectSymbol("(");
            do {
                node->children.push_back(concatenation());
            } while (acceptSymbol(","));
            expectSymbol(")");
            return node;
        }
        if (negated)
            fail(QStringLiteral("'Like', 'Between' oder 'In' nach 'Not' erwartet"));
        return left;
    }

    bool acceptSymbol(const char* symbol)
    {
        if (!peek().isSymbol(symbol))
            return false;
        next();
        return true;
    }

    // Joining with & binds weaker than + and -, so 'Nr ' & 1 + 2 joins the text with the sum.
    JetNodePtr concatenation() { return operatorChain({"&"}, &Parser::additive); }

    JetNodePtr additive() { return operatorChain({"+", "-"}, &Parser::multiplicative); }
    JetNodePtr multiplicative() { return operatorChain({"*", "/"}, &Parser::unary); }

    // What `left op right` yields: & joins texts, + joins two texts, anything else is a number.
    static JetType arithmeticType(const QString& op, JetType left, JetType right)
    {
        // A + with only one text operand counts as addition, and so does one with a Null or
        // Unknown operand.
        if (op == QLatin1String("&"))
            return JetType::Text;
        if (op == QLatin1String("+") && left == JetType::Text && right == JetType::Text)
            return JetType::Text;
        return JetType::Number;
    }

    // Operands of one precedence level joined from the left. A run of the same operator is one
    // node with all its operands; where the operator or the result type changes, the run so far
    // becomes the first operand of the next node, and that nesting counts towards the depth.
    JetNodePtr operatorChain(std::initializer_list<const char*> operators,
                             JetNodePtr (Parser::*operandLevel)())
    {
        JetNodePtr chain = (this->*operandLevel)();
        int nested = 0;
        // Takes the extra levels back on return as well as on a throw, so they count only while
        // this chain is being read.
        const auto release = qScopeGuard([&] { depth_ -= nested; });
        while (true) {
            const auto op = std::find_if(operators.begin(), operators.end(),
                                         [&](const char* symbol) { return peek().isSymbol(symbol); });
            if (op == operators.end())
                return chain;
            next();
            JetNodePtr operand = (this->*operandLevel)();
            const QString name = QLatin1String(*op);
            const JetType type = arithmeticType(name, chain->type, operand->type);
            // For 1 + 2 - 3 - 4 the minus starts a new node with the sum as first operand, and the
            // 4 then joins it: -(+(1, 2), 3, 4). The type matters too: 'a' + 'b' + 5 is a text
            // node inside a number node. A bracketed run on the left merges, as (1 - 2) - 3 means
            // the same; one on the right stays a node of its own.
            const bool extends =
                chain->kind == JetNode::Kind::Arithmetic && chain->name == name && chain->type == type;
            if (!extends) {
                // A first operand that is a plain value adds no nesting of arithmetic nodes, so it
                // costs no depth.
                if (chain->kind == JetNode::Kind::Arithmetic) {
                    ++nested;
                    if (++depth_ > kMaxDepth)
                        fail(QStringLiteral("zu tief geschachtelt"));
                }
                JetNodePtr node = makeNode(JetNode::Kind::Arithmetic, type, name);
                node->children.push_back(std::move(chain));
                chain = std::move(node);
            }
            chain->children.push_back(std::move(operand));
        }
    }

    // A sign binds tighter than * and /, so -A * B is (-A) * B. A leading + leaves no trace in the
    // tree.
    JetNodePtr unary()
    {
        DepthGuard guard(*this);
        if (acceptSymbol("+"))
            return unary();
        if (acceptSymbol("-")) {
            JetNodePtr operand = unary();
            // Folding keeps whole numbers whole and doubles double. It also reaches through
            // brackets, since -(5) arrives here as the same literal, but not to True, whose type
            // is Bool.
            if (operand->kind == JetNode::Kind::Literal && operand->type == JetType::Number) {
                // -5 is a number literal, converted like any other where it is compared
                const QVariant& v = operand->value;
                operand->value =
                    v.typeId() == QMetaType::Double ? QVariant(-v.toDouble()) : QVariant(-v.toLongLong());
                return operand;
            }
            JetNodePtr node = makeNode(JetNode::Kind::Negate, JetType::Number);
            node->children.push_back(std::move(operand));
            return node;
        }
        return primary();
    }

    bool isFieldStart() const
    {
        const JetToken& token = peek();
        return token.kind == JetToken::Kind::Name ||
               (token.kind == JetToken::Kind::Word && !isReserved(token.text));
    }

    // [Field], Field, [Table].[Field] or Table.Field; the field must exist in the table.
    ColumnRef fieldRef()
    {
        // In Table.Field the first name is read and dropped; only the field name goes to the
        // lookup, so the table name is not checked.
        QString name = next().text;
        if (peek().isSymbol(".")) {
            next();
            if (!isFieldStart())
                fail(QStringLiteral("Feldname nach '.' erwartet"));
            name = next().text;
        }
        // An unset lookup knows no field, so each field name is then refused. The node later
        // carries the name and type that the lookup returned, not the spelling in the condition.
        const std::optional<ColumnRef> column = columns_ ? columns_(name) : std::nullopt;
        if (!column)
            fail(QStringLiteral("unbekanntes Feld '%1'").arg(name));
        return *column;
    }

    static JetNodePtr literal(JetType type, const QVariant& value)
    {
        JetNodePtr node = makeNode(JetNode::Kind::Literal, type);
        node->value = value;
        return node;
    }

    // Cases that break have consumed nothing, so `token` still describes the current token below
    // the switch, where only a field is left as a possibility.
    JetNodePtr primary()
    {
        const JetToken& token = peek();
        switch (token.kind) {
        case JetToken::Kind::Text:
            return literal(JetType::Text, next().value);
        case JetToken::Kind::Number:
            return literal(JetType::Number, next().value);
        case JetToken::Kind::Date:
            return literal(JetType::Date, next().value);
        case JetToken::Kind::Symbol:
            if (acceptSymbol("(")) {
                // Starts again at the loosest level. Brackets leave no node; the grouping survives
                // in the shape of the tree.
                JetNodePtr inner = expression();
                expectSymbol(")");
                return inner;
            }
            break;
        case JetToken::Kind::Word:
            // True is -1 in Jet, while a true comparison in SQLite gives 1. The emitter's Xor has
            // to even out this difference.
            if (acceptWord("True"))
                return literal(JetType::Bool, qlonglong(-1));
            if (acceptWord("False"))
                return literal(JetType::Bool, qlonglong(0));
            if (acceptWord("Null"))
                return literal(JetType::Null, QVariant());
            // A word directly before '(' is taken as a call, ahead of any field of the same name.
            // With a space in between it is still a call, since tokens do not record white space.
            if (peek(1).isSymbol("("))
                return functionCall();
            break;
        case JetToken::Kind::Name:
        case JetToken::Kind::End:
            break;
        }
        // End gets its own message because it has no text to quote.
        if (token.kind == JetToken::Kind::End)
            fail(QStringLiteral("unvollständiger Ausdruck"));
        if (!isFieldStart())
            fail(QStringLiteral("unerwartetes '%1'").arg(token.text));
        const ColumnRef column = fieldRef();
        return makeNode(JetNode::Kind::Column, typeOfField(column.type), column.name);
    }

    JetNodePtr functionCall()
    {
        const QString name = next().text;
        const JetFunction* function = findJetFunction(name);
        if (!function)
            fail(QStringLiteral("unbekannte Funktion '%1'").arg(name));
        expectSymbol("(");
        // The node takes the spelling from the function table, not from the condition. The emitter
        // compares this name case-sensitively, for example with "Nz".
        JetNodePtr node =
            makeNode(JetNode::Kind::Function, function->result, QLatin1String(function->jetName));
        if (!peek().isSymbol(")")) {
            do {
                // Arguments are full expressions, so a comparison may stand inside a call.
                node->children.push_back(expression());
            } while (acceptSymbol(","));
        }
        expectSymbol(")");
        const int count = static_cast<int>(node->children.size());
        if (count < function->minArgs || count > function->maxArgs)
            fail(QStringLiteral("falsche Anzahl von Argumenten für '%1'").arg(name));
        // A function without a fixed result takes the type of its first argument that has a known
        // one: with the arguments Null and 5 it is Number. If there is none, it stays Unknown.
        if (node->type == JetType::Unknown) {
            for (const JetNodePtr& argument : node->children) {
                if (argument->type != JetType::Null && argument->type != JetType::Unknown) {
                    node->type = argument->type;
                    break;
                }
            }
        }
        return node;
    }

    std::vector<JetToken> tokens_;
    size_t index_ = 0;
    int depth_ = 0;
    // Refers to the caller's lookup, which must live until parsing is done.
    const ColumnLookup& columns_;
};

} // namespace

// The parser lives only for this call; the returned tree owns its nodes and copies of their names
// and values.
JetNodePtr parseJetCondition(const QString& condition, const ColumnLookup& columns)
{
    return Parser(condition, columns).condition();
}

std::vector<JetSortKey> parseJetSort(const QString& sort, const ColumnLookup& columns)
{
    return Parser(sort, columns).sortKeys();
}

} // namespace zv::db
