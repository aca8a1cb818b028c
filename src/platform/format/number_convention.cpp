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

QChar systemDecimalSeparator()
{
    bool ok = false;
    QLocale::system().toDouble(u"20,0", &ok);
    return ok ? QChar(u',') : QChar(u'.');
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
