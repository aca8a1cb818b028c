#pragma once

#include "platform/report/value_set.h"

#include <QSet>
#include <QString>
#include <QVector>

namespace zv::report
{

// A text of the layout with inserted names: "Rechnung {Rechnungsnummer}", "{Betrag|#,##0.00}".
// "{{" and "}}" stand for the braces themselves. The part after "|" is the mask of that insertion;
// insertions without a mask use the default mask given to evaluate().
class TextTemplate
{
  public:
    TextTemplate() = default;
    explicit TextTemplate(const QString& source);

    const QString& source() const { return source_; }
    bool isEmpty() const { return source_.isEmpty(); }
    bool hasInsertions() const { return hasInsertions_; }
    // The text with every insertion replaced; a name that is not defined gives the empty text.
    QString evaluate(const ValueLookup& values, const QString& defaultMask = {}) const;
    // Adds the names this text inserts.
    void collectNames(QSet<QString>& names) const;

  private:
    struct Part {
        QString text; // literal text, or the inserted name
        QString mask;
        bool insertion = false;
    };
    QString source_;
    QVector<Part> parts_;
    bool hasInsertions_ = false;
};

} // namespace zv::report
