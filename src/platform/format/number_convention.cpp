#include "platform/format/number_convention.h"

#include <QLocale>
#include <atomic>

namespace zv::format
{

namespace
{
std::atomic<char16_t> currentSeparator{u','};
} // namespace

QChar decimalSeparator()
{
    return QChar(currentSeparator.load());
}

QChar thousandsSeparator()
{
    return decimalSeparator() == u',' ? QChar(u'.') : QChar(u',');
}

void setDecimalSeparator(QChar separator)
{
    if (separator == u',' || separator == u'.') {
        currentSeparator.store(separator.unicode());
    }
}

QChar decimalSeparatorOf(const QLocale& regional)
{
    // A machine without regional settings (the "C" locale of servers and containers) counts as
    // German: the program is made for German firms and its stored amounts use the decimal comma.
    if (regional.language() == QLocale::C) {
        return QChar(u',');
    }
    bool ok = false;
    regional.toDouble(u"20,0", &ok);
    return ok ? QChar(u',') : QChar(u'.');
}

QChar systemDecimalSeparator()
{
    return decimalSeparatorOf(QLocale::system());
}

ScopedDecimalSeparator::ScopedDecimalSeparator(QChar separator) : previous_(decimalSeparator())
{
    setDecimalSeparator(separator);
}

ScopedDecimalSeparator::~ScopedDecimalSeparator()
{
    setDecimalSeparator(previous_);
}

} // namespace zv::format
