#pragma once

#include "platform/report/expression.h"
#include "platform/report/value_set.h"

#include <QSet>
#include <QString>
#include <QVector>

namespace zv::report
{

// A text of the layout with inserted names: "Rechnung {Rechnungsnummer}", "{Betrag|#,##0.00}".
// "{{" and "}}" stand for the braces themselves. The part after "|" is the mask of that insertion;
// insertions without a mask use the default mask given to evaluate(). "{=expression}" and
// "{=expression|mask}" insert the value of an expression ("{=Menge * Preis|#,##0.00}").
class TextTemplate
{
  public:
    TextTemplate() = default;
    explicit TextTemplate(const QString& source);

    const QString& source() const { return source_; }
    bool isEmpty() const { return source_.isEmpty(); }
    bool hasInsertions() const { return hasInsertions_; }
    // The text with every insertion replaced; a name that is not defined gives the empty text.
    // With `dropEmptyLines`, a line whose insertions all give the empty text is left out with its
    // line break. `anyFilled` (when given) tells whether some insertion gave a text.
    QString evaluate(const ValueLookup& values, const QString& defaultMask = {}, bool dropEmptyLines = false,
                     bool* anyFilled = nullptr) const;
    // Adds the names this text inserts.
    void collectNames(QSet<QString>& names) const;
    // What is wrong with the expressions of this text, one message each; empty when all are valid.
    QStringList errors() const;

  private:
    struct Part {
        QString text; // literal text, or the inserted name
        QString mask;
        bool insertion = false;
        Expression expression; // of an insertion "{=...}"
        bool isExpression = false;
    };
    QString insertedText(const Part& part, const ValueLookup& values, const QString& defaultMask) const;

    QString source_;
    QVector<Part> parts_;
    bool hasInsertions_ = false;
};

} // namespace zv::report
