#pragma once

#include "platform/report/report_types.h"

#include <QHash>
#include <QString>

namespace zv::report
{

// One defined variable or field: its contents as text and its declared type.
struct Value {
    QString text;
    ValueType type = ValueType::Text;
};

// Where templates look up the names they insert.
class ValueLookup
{
  public:
    virtual ~ValueLookup() = default;
    // The value of a name, or nullptr when it is not defined.
    virtual const Value* find(const QString& name) const = 0;
};

// The variables and fields a caller defined, plus the engine's own names ("@Seite", "@Datum") and the
// layout's sums; a name the caller defines hides an engine's name.
class ValueSet : public ValueLookup
{
  public:
    void clearVariables() { variables_.clear(); }
    void clearFields() { fields_.clear(); }
    void setVariable(const QString& name, Value v) { variables_.insert(name, std::move(v)); }
    void setField(const QString& name, Value v) { fields_.insert(name, std::move(v)); }
    void setBuiltIn(const QString& name, const QString& text, ValueType type = ValueType::Text)
    {
        builtIns_.insert(name, Value{text, type});
    }
    const QHash<QString, Value>& variables() const { return variables_; }
    const QHash<QString, Value>& fields() const { return fields_; }
    const Value* find(const QString& name) const override;

  private:
    QHash<QString, Value> variables_;
    QHash<QString, Value> fields_;
    QHash<QString, Value> builtIns_;
};

// A frozen copy of the variables of one page or one label, for drawing it later.
class ValueSnapshot : public ValueLookup
{
  public:
    ValueSnapshot() = default;
    explicit ValueSnapshot(const ValueSet& set) : set_(set) {}
    void setBuiltIn(const QString& name, const QString& text) { set_.setBuiltIn(name, text); }
    const Value* find(const QString& name) const override { return set_.find(name); }

  private:
    ValueSet set_;
};

} // namespace zv::report
