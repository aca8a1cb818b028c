#pragma once

#include <QString>
#include <optional>

namespace zv::db
{

// The collation range that holds every text a Like pattern can match: a pattern that begins with
// a literal ('Mül*', 'A0012*', 'Stra?e') only matches texts that sort, in the German collation, at
// or after the folded literal and before the first folded text behind all texts that begin with it.
// The emitter puts this range beside the Like, so that an index on the column is read as a range
// instead of every row being tested; the Like itself still decides, so the rows found are the same.
struct LikePrefixRange {
    QString low;                 // folded: every match compares >= it
    std::optional<QString> high; // folded: every match compares < it; none when no such text exists
};

// Nothing for a pattern that begins with a wildcard or a class (nothing to narrow).
std::optional<LikePrefixRange> likePrefixRange(const QString& pattern);

} // namespace zv::db
