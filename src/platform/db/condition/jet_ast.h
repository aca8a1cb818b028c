#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace zv::db
{

// What an expression of a Jet condition yields, as far as it can be known before running it.
enum class JetType { Unknown, Text, Number, Date, Bool, Null };

// One node of a parsed Jet condition. Columns are already checked against the table.
struct JetNode {
    enum class Kind {
        Literal,    // value: QString, qlonglong, double, QDateTime, bool, or null
        Column,     // name: the real column name
        Function,   // name: the Jet function name as in the function table; children: arguments
        Negate,     // children[0]
        Arithmetic, // name: + - * / &; children: two or more operands, joined from the left
        Compare,    // name: = <> < <= > >=; children: left, right
        Like,       // negated; children: value, pattern
        IsNull,     // negated (Is Not Null); children[0]
        Between,    // negated; children: value, low, high
        In,         // negated; children: value, items...
        Logical,    // name: And Or Xor; children: two or more operands
        Not,        // children[0]
    };
    Kind kind = Kind::Literal;
    JetType type = JetType::Unknown;
    QString name;
    QVariant value;
    bool negated = false;
    std::vector<std::unique_ptr<JetNode>> children;
};

using JetNodePtr = std::unique_ptr<JetNode>;

} // namespace zv::db
