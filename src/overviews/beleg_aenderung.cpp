#include "overviews/beleg_aenderung.h"

namespace zv::ueberblick
{

int zeileNachEntfernen(int entfernt, int verbleibend)
{
    if (verbleibend <= 0)
        return 0;
    return entfernt <= verbleibend ? entfernt : 1;
}

} // namespace zv::ueberblick
