#pragma once

#include <QChar>

namespace zv
{

// Sets `Dezimalzeichen`, the decimal separator the user types and reads ("," or "."), as the start
// takes it from the regional settings: the global and the separator the boxes, grids and prints
// show (format::shownDecimalSeparator). What the files hold keeps the German form either way.
void setzeDezimalzeichen(QChar zeichen);

// Sets `Dezimalzeichen` for the lifetime of the object and restores the one before (tests).
class GesetztesDezimalzeichen
{
  public:
    explicit GesetztesDezimalzeichen(QChar zeichen);
    ~GesetztesDezimalzeichen();
    GesetztesDezimalzeichen(const GesetztesDezimalzeichen&) = delete;
    GesetztesDezimalzeichen& operator=(const GesetztesDezimalzeichen&) = delete;

  private:
    QChar vorher_;
};

} // namespace zv
