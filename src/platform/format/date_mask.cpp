#include "platform/format/date_mask.h"

#include "platform/format/german_names.h"

#include <array>

namespace zv::format::detail
{

namespace
{

// A run of equal date codes ("yyyy") or one literal piece of the mask.
struct Run {
    QChar code; // lower-case date letter, or null for a literal
    int count = 0;
    QString text; // the literal
};

bool isDateCode(QChar c)
{
    return QStringView(u"dmyhns").contains(c);
}

QList<Run> runsOf(const QList<MaskToken>& tokens)
{
    QList<Run> runs;
    for (const auto& token : tokens) {
        const QChar lower = token.literal ? QChar() : token.code.toLower();
        if (!token.literal && isDateCode(lower)) {
            if (!runs.isEmpty() && runs.back().code == lower) {
                ++runs.back().count;
            } else {
                runs.append({lower, 1, {}});
            }
            continue;
        }
        QString text = token.literal ? token.text : QString(token.code);
        if (!token.literal && token.code == u'/') {
            text = QStringLiteral(".");
        }
        runs.append({QChar(), 0, text});
    }
    return runs;
}

// An "m" or "mm" means minutes right after an hour code or right before a second code (literals in
// between do not count).
bool meansMinutes(const QList<Run>& runs, qsizetype index)
{
    if (runs[index].count > 2) {
        return false;
    }
    for (qsizetype i = index - 1; i >= 0; --i) {
        if (!runs[i].code.isNull()) {
            if (runs[i].code == u'h') {
                return true;
            }
            break;
        }
    }
    for (qsizetype i = index + 1; i < runs.size(); ++i) {
        if (!runs[i].code.isNull()) {
            return runs[i].code == u's';
        }
    }
    return false;
}

QString number(int value, int width)
{
    QString digits = QString::number(value);
    return digits.size() >= width || value < 0 ? digits : QString(width - digits.size(), u'0') + digits;
}

QString writeRun(const Run& run, bool minutes, const QDate& date, const QTime& time)
{
    const int count = run.count;
    switch (run.code.unicode()) {
    case u'd':
        if (count <= 2) {
            return number(date.day(), count);
        }
        if (count == 3) {
            return germanWeekdayAbbreviation(date.dayOfWeek());
        }
        if (count == 4) {
            return germanWeekdayName(date.dayOfWeek());
        }
        return date.toString(u"dd.MM.yyyy");
    case u'm':
        if (minutes) {
            return number(time.minute(), count);
        }
        if (count <= 2) {
            return number(date.month(), count);
        }
        return count == 3 ? germanMonthAbbreviation(date.month()) : germanMonthName(date.month());
    case u'y':
        if (count == 1) {
            return QString::number(date.dayOfYear());
        }
        return count == 2 ? number(date.year() % 100, 2) : number(date.year(), 4);
    case u'h':
        return number(time.hour(), std::min(count, 2));
    case u'n':
        return number(time.minute(), std::min(count, 2));
    case u's':
        return number(time.second(), std::min(count, 2));
    default:
        return run.text;
    }
}

// The runs of a mask, taken apart once: masks come from tokenizeMask, which hands out the same
// shared token list for the same mask, so the list's data tells a mask again. Each entry keeps its
// token list, so that data stays that mask's while it is remembered.
const QList<Run>& runsOfShared(const QList<MaskToken>& tokens)
{
    struct Entry {
        QList<MaskToken> tokens;
        QList<Run> runs;
    };
    constexpr std::size_t kEntries = 8;
    thread_local std::array<Entry, kEntries> entries;
    thread_local std::size_t nextEntry = 0;
    for (const Entry& entry : entries) {
        if (!entry.tokens.isEmpty() && entry.tokens.constData() == tokens.constData() &&
            entry.tokens.size() == tokens.size()) {
            return entry.runs;
        }
    }
    Entry& entry = entries[nextEntry];
    nextEntry = (nextEntry + 1) % kEntries;
    entry = {tokens, runsOf(tokens)};
    return entry.runs;
}

} // namespace

QString formatDateMask(const QDate& date, const QTime& time, const QList<MaskToken>& tokens)
{
    const QList<Run>& runs = runsOfShared(tokens);
    QString text;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const bool minutes = runs[i].code == u'm' && meansMinutes(runs, i);
        text += writeRun(runs[i], minutes, date, time);
    }
    return text;
}

} // namespace zv::format::detail
