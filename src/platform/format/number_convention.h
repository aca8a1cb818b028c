#pragma once

#include <QChar>

class QLocale;

namespace zv::format
{

// The decimal separator of the regional settings that every conversion and format of this module
// follows; the thousands separator is the other one of "," and ".". It starts as "," (the German
// settings the program is made for) and changes only through setDecimalSeparator.
QChar decimalSeparator();
QChar thousandsSeparator();

// Sets the separator (only ',' or '.'; anything else is ignored).
void setDecimalSeparator(QChar separator);

// The start-up test on regional settings: "," when the text "20,0" reads as a number there, "."
// otherwise. Settings without a language (the "C" locale) count as German.
QChar decimalSeparatorOf(const QLocale& regional);
// The same test on the system's regional settings.
QChar systemDecimalSeparator();

// Sets the separator for the lifetime of the object and restores the previous one (tests).
class ScopedDecimalSeparator
{
  public:
    explicit ScopedDecimalSeparator(QChar separator);
    ~ScopedDecimalSeparator();
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

  private:
    QChar previous_;
};

} // namespace zv::format
