#include "platform/db/condition/jet_functions.h"

#include "platform/db/core/date_text.h"
#include "platform/db/core/db_error.h"
#include "platform/db/condition/jet_condition.h"
#include "platform/db/condition/jet_like.h"
#include "platform/db/condition/jet_values.h"

#include <QVariant>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <sqlite3.h>

namespace zv::db
{

namespace
{

constexpr JetFunction kFunctions[] = {
    {"Val", "jet_val", 1, 1, JetType::Number, true},      {"Year", "jet_year", 1, 1, JetType::Number, false},
    {"Month", "jet_month", 1, 1, JetType::Number, false}, {"Day", "jet_day", 1, 1, JetType::Number, false},
    {"Left", "jet_left", 2, 2, JetType::Text, true},      {"Mid", "jet_mid", 2, 3, JetType::Text, true},
    {"Right", "jet_right", 2, 2, JetType::Text, true},    {"Trim", "jet_trim", 1, 1, JetType::Text, true},
    {"LTrim", "jet_ltrim", 1, 1, JetType::Text, true},    {"RTrim", "jet_rtrim", 1, 1, JetType::Text, true},
    {"UCase", "jet_ucase", 1, 1, JetType::Text, true},    {"LCase", "jet_lcase", 1, 1, JetType::Text, true},
    {"Len", "jet_len", 1, 1, JetType::Number, true},      {"Nz", "coalesce", 1, 2, JetType::Unknown, false},
    {"Str", "jet_str", 1, 1, JetType::Text, false},       {"CStr", "jet_cstr", 1, 1, JetType::Text, true},
    {"CDbl", "jet_cdbl", 1, 1, JetType::Number, false},   {"CLng", "jet_clng", 1, 1, JetType::Number, false},
    {"Int", "jet_int", 1, 1, JetType::Number, false},     {"Abs", "jet_abs", 1, 1, JetType::Number, false},
};

// A failure inside a function, reported to SQLite as the statement's error.
struct FunctionError {
    QString message;
};

using Args = std::span<sqlite3_value*>;

bool isNull(sqlite3_value* value)
{
    return sqlite3_value_type(value) == SQLITE_NULL;
}

QString rawText(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

// A value as the runtime shows it as text: numbers with decimal comma.
std::optional<QString> textOf(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return jet::germanNumberText(sqlite3_value_double(value));
    default:
        return rawText(value);
    }
}

// A value as a number: numbers as they are, German number text, a stored date as its date number.
std::optional<double> numberOf(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    default:
        break;
    }
    const QString text = rawText(value);
    if (const auto number = jet::parseGermanNumber(text))
        return number;
    if (const auto date = jet::parseDateText(text))
        return jet::serialFromDate(*date);
    throw FunctionError{QStringLiteral("Datentypen unverträglich: '%1' ist keine Zahl").arg(text)};
}

std::optional<QDateTime> dateOf(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return jet::dateFromSerial(sqlite3_value_double(value));
    default: {
        // The stored form is read straight from SQLite's bytes; other forms go the slow way.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const QDateTime stored = detail::parseDateText(bytes, sqlite3_value_bytes(value));
        return stored.isValid() ? std::optional<QDateTime>(stored) : jet::parseDateText(rawText(value));
    }
    }
}

qsizetype countArgument(sqlite3_value* value)
{
    const auto number = numberOf(value);
    if (!number || *number < 0 || *number > std::numeric_limits<int>::max())
        throw FunctionError{QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument")};
    return static_cast<qsizetype>(*number);
}

QVariant text(const std::optional<QString>& value)
{
    return value ? QVariant(*value) : QVariant();
}

QString trimmed(const QString& text, bool left, bool right)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (left && start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (right && end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

// Applies `body` to the first argument's text, Null staying Null.
template <typename Body> QVariant onText(Args args, Body body)
{
    const auto value = textOf(args[0]);
    return value ? QVariant(body(*value)) : QVariant();
}

template <typename Body> QVariant onDate(Args args, Body body)
{
    const auto date = dateOf(args[0]);
    return date ? QVariant(qlonglong(body(date->date()))) : QVariant();
}

template <typename Body> QVariant onNumber(Args args, Body body)
{
    const auto number = numberOf(args[0]);
    return number ? jet::numberValue(body(*number)) : QVariant();
}

QVariant like(sqlite3_context* context, Args args)
{
    if (isNull(args[0]) || isNull(args[1]))
        return {};
    const QString value = *textOf(args[0]);
    if (const auto* cached = static_cast<const JetLikePattern*>(sqlite3_get_auxdata(context, 1)))
        return qlonglong(cached->matches(value) ? 1 : 0);
    auto compiled = JetLikePattern::compile(*textOf(args[1]));
    if (!compiled)
        throw FunctionError{QStringLiteral("Ungültiges Muster '%1'").arg(*textOf(args[1]))};
    const bool matches = compiled->matches(value);
    // The compiled pattern is kept for the next rows while the pattern argument stays the same.
    sqlite3_set_auxdata(context, 1, new JetLikePattern(std::move(*compiled)),
                        [](void* p) { delete static_cast<JetLikePattern*>(p); });
    return qlonglong(matches ? 1 : 0);
}

QVariant mid(Args args)
{
    const auto value = textOf(args[0]);
    if (!value || isNull(args[1]) || (args.size() > 2 && isNull(args[2])))
        return {};
    const qsizetype start = countArgument(args[1]);
    if (start < 1)
        throw FunctionError{QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument")};
    const qsizetype length = args.size() > 2 ? countArgument(args[2]) : -1;
    return value->mid(start - 1, length);
}

QVariant leftOrRight(Args args, bool left)
{
    const auto value = textOf(args[0]);
    if (!value || isNull(args[1]))
        return {};
    const qsizetype count = countArgument(args[1]);
    return left ? value->left(count) : value->right(count);
}

QVariant str(Args args)
{
    const auto number = numberOf(args[0]);
    if (!number)
        return {};
    const QVariant result = jet::numberValue(*number);
    const QString digits = result.typeId() == QMetaType::LongLong ? QString::number(result.toLongLong())
                                                                  : QString::number(*number, 'g', 15);
    return *number < 0 ? digits : QLatin1Char(' ') + digits;
}

QVariant clng(Args args)
{
    const auto number = numberOf(args[0]);
    if (!number)
        return {};
    const double rounded = std::nearbyint(*number); // half to even, like the runtime
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        throw FunctionError{QStringLiteral("Überlauf")};
    return static_cast<qlonglong>(rounded);
}

// & of any number of operands: Null only when every operand is Null.
QVariant concat(Args args)
{
    QString joined;
    bool allNull = true;
    for (sqlite3_value* value : args) {
        if (isNull(value))
            continue;
        allNull = false;
        joined += textOf(value).value_or(QString());
    }
    return allNull ? QVariant() : QVariant(joined);
}

QVariant dateText(Args args)
{
    const auto value = textOf(args[0]);
    if (!value)
        return {};
    const auto date = jet::parseDateText(*value);
    return date ? jet::germanDateText(*date) : *value;
}

using Body = QVariant (*)(sqlite3_context*, Args);

struct Registration {
    const char* sqlName;
    int args; // -1: any number
    Body body;
};

const Registration kRegistrations[] = {
    {"jet_like", 2, like},
    {"jet_val", 1,
     [](sqlite3_context*, Args a) {
         return onText(a, [](const QString& t) { return jet::numberValue(jet::val(t)); });
     }},
    {"jet_year", 1,
     [](sqlite3_context*, Args a) { return onDate(a, [](const QDate& d) { return d.year(); }); }},
    {"jet_month", 1,
     [](sqlite3_context*, Args a) { return onDate(a, [](const QDate& d) { return d.month(); }); }},
    {"jet_day", 1,
     [](sqlite3_context*, Args a) { return onDate(a, [](const QDate& d) { return d.day(); }); }},
    {"jet_left", 2, [](sqlite3_context*, Args a) { return leftOrRight(a, true); }},
    {"jet_right", 2, [](sqlite3_context*, Args a) { return leftOrRight(a, false); }},
    {"jet_mid", 2, [](sqlite3_context*, Args a) { return mid(a); }},
    {"jet_mid", 3, [](sqlite3_context*, Args a) { return mid(a); }},
    {"jet_trim", 1,
     [](sqlite3_context*, Args a) {
         return onText(a, [](const QString& t) { return trimmed(t, true, true); });
     }},
    {"jet_ltrim", 1,
     [](sqlite3_context*, Args a) {
         return onText(a, [](const QString& t) { return trimmed(t, true, false); });
     }},
    {"jet_rtrim", 1,
     [](sqlite3_context*, Args a) {
         return onText(a, [](const QString& t) { return trimmed(t, false, true); });
     }},
    {"jet_ucase", 1,
     [](sqlite3_context*, Args a) { return onText(a, [](const QString& t) { return t.toUpper(); }); }},
    {"jet_lcase", 1,
     [](sqlite3_context*, Args a) { return onText(a, [](const QString& t) { return t.toLower(); }); }},
    {"jet_len", 1,
     [](sqlite3_context*, Args a) {
         return onText(a, [](const QString& t) { return qlonglong(t.size()); });
     }},
    {"jet_str", 1, [](sqlite3_context*, Args a) { return str(a); }},
    {"jet_cstr", 1, [](sqlite3_context*, Args a) { return text(textOf(a[0])); }},
    {"jet_cdbl", 1, [](sqlite3_context*, Args a) { return onNumber(a, [](double n) { return n; }); }},
    {"jet_clng", 1, [](sqlite3_context*, Args a) { return clng(a); }},
    {"jet_int", 1,
     [](sqlite3_context*, Args a) { return onNumber(a, [](double n) { return std::floor(n); }); }},
    {"jet_abs", 1,
     [](sqlite3_context*, Args a) { return onNumber(a, [](double n) { return std::fabs(n); }); }},
    {"jet_concat", -1, [](sqlite3_context*, Args a) { return concat(a); }},
    {"jet_date_text", 1, [](sqlite3_context*, Args a) { return dateText(a); }},
};

void setResult(sqlite3_context* context, const QVariant& result)
{
    switch (result.typeId()) {
    case QMetaType::UnknownType:
        sqlite3_result_null(context);
        break;
    case QMetaType::LongLong:
        sqlite3_result_int64(context, result.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_result_double(context, result.toDouble());
        break;
    default: {
        const QByteArray utf8 = result.toString().toUtf8();
        sqlite3_result_text(context, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

void call(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    const auto* registration = static_cast<const Registration*>(sqlite3_user_data(context));
    try {
        setResult(context, registration->body(context, Args(argv, static_cast<size_t>(argc))));
    } catch (const FunctionError& error) {
        const QByteArray message = error.message.toUtf8();
        sqlite3_result_error(context, message.constData(), static_cast<int>(message.size()));
    }
}

} // namespace

const JetFunction* findJetFunction(const QString& name)
{
    for (const JetFunction& function : kFunctions) {
        if (name.compare(QLatin1String(function.jetName), Qt::CaseInsensitive) == 0)
            return &function;
    }
    return nullptr;
}

void registerJetFunctions(sqlite3* handle)
{
    for (const Registration& registration : kRegistrations) {
        const int rc = sqlite3_create_function_v2(handle, registration.sqlName, registration.args,
                                                  SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                                  const_cast<Registration*>(&registration), call, nullptr,
                                                  nullptr, nullptr);
        if (rc != SQLITE_OK) {
            throw DbError(err::General, QStringLiteral("Funktion %1 kann nicht angemeldet werden: %2")
                                            .arg(QLatin1String(registration.sqlName),
                                                 QString::fromUtf8(sqlite3_errstr(rc))));
        }
    }
}

} // namespace zv::db
