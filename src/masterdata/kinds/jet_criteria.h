#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// Search and filter conditions in the stored Jet syntax, built from rows of field, operator and
// value as the search and filter dialogs hand them over. The texts are never pasted into SQL: the
// database layer parses them (Find, openDynaset). Building refuses what the parser would misread.
namespace zv
{

// The operators the dialogs offer, in list order.
inline constexpr const char* Kriterium_Operatoren[] = {"=", "<>", ">", ">=", "<", "<=", "Like", "IS"};

struct KriteriumZeile {
    QString feld; // the database field name
    QString op;   // one of Kriterium_Operatoren
    QString wert; // as typed
};

// A text literal: the value in single quotes, every quote inside doubled ('O''Neill').
QString jetTextLiteral(const QString& value);
// A date literal "#m/d/yyyy#", month and day without leading zeros.
QString jetDateLiteral(const QDate& date);

// One term: "[Feld] =#3/1/2017#" for a date field (the value read as a date: ConversionError 13
// when it is none), "[Feld] IS NULL" / "[Feld] IS NOT NULL" for IS (any other value: DbError
// 3075), "[Feld] Like'M*'" for the others. An operator that is not offered, or an empty field
// name, is DbError 3075.
QString kriteriumTerm(const KriteriumZeile& zeile, bool datumsfeld);

// A term on a number field: "[AktBestand] <5", the value read in the system's number format and
// rounded to a whole number (a half to the even neighbour); IS takes NULL and NOT NULL as for any
// field. ConversionError 13 for a value that is no number, 6 beyond the 32-bit range.
QString zahlKriteriumTerm(const KriteriumZeile& zeile);

// Two terms joined by "and" or "or" (any other joining word: DbError 3075).
QString verbindeTerme(const QString& term1, const QString& verknuepfung, const QString& term2);

// One term, or two joined by "and" or "or" (any other joining word: DbError 3075).
QString kriteriumText(const KriteriumZeile& zeile1, const QString& verknuepfung,
                      const std::optional<KriteriumZeile>& zeile2,
                      const std::function<bool(const QString& feld)>& istDatumsfeld);

// The quick search: "[Feld] like 'text*'" with the trimmed text; the user's pattern characters
// keep their meaning.
QString schnellsucheKriterium(const QString& feld, const QString& text);

// Whether a text holds a pattern character of Like ("*", "?", "#", "[").
bool enthaeltLikeMuster(const QString& text);

// "[Feld] = 'wert'".
QString gleichKriterium(const QString& feld, const QString& wert);

} // namespace zv
