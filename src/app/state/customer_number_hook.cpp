#include "app/state/customer_number_hook.h"

namespace zv
{
namespace
{

Kundennummernwechsel& registriert()
{
    static Kundennummernwechsel wechsel;
    return wechsel;
}

} // namespace

void registerKundennummernwechsel(Kundennummernwechsel wechsel)
{
    registriert() = std::move(wechsel);
}

void meldeKundennummernwechsel(db::Database& db, const QString& alt, const QString& neu)
{
    if (registriert())
        registriert()(db, alt, neu);
}

} // namespace zv
