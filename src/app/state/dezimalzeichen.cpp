#include "app/state/dezimalzeichen.h"

#include "app/state/global_state.h"
#include "platform/format/shown_numbers.h"

namespace zv
{

void setzeDezimalzeichen(QChar zeichen)
{
    if (zeichen != u',' && zeichen != u'.')
        return;
    format::setShownDecimalSeparator(zeichen);
    G().Dezimalzeichen = QString(zeichen);
}

GesetztesDezimalzeichen::GesetztesDezimalzeichen(QChar zeichen) : vorher_(format::shownDecimalSeparator())
{
    setzeDezimalzeichen(zeichen);
}

GesetztesDezimalzeichen::~GesetztesDezimalzeichen()
{
    setzeDezimalzeichen(vorher_);
}

} // namespace zv
