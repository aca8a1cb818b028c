#pragma once

#include <QChar>

class QLocale;

namespace zv::format
{

// The decimal separator that every conversion and format of this module follows; the thousands
// separator is the other one of "," and ".". It is "," (the German form in which the firm files,
// the year files, the settings and the layouts hold their numbers) and the program never changes
// it: what the regional settings decide is only how numbers are typed and shown
// (shown_numbers.h). setDecimalSeparator exists for the runtime's conversions under other
// settings.
QChar decimalSeparator();
QChar thousandsSeparator();

// Sets the separator (only ',' or '.'; anything else is ignored).
void setDecimalSeparator(QChar separator);

// The start-up test on regional settings, which gives the shown separator: "," when the text "20,0" reads as
// a number there, "." otherwise. Settings without a language (the "C" locale) count as German.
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
