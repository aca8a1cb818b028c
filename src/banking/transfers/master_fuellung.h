#pragma once

#include "banking/transfers/gutschrift_felder.h"

#include <QString>
#include <QVariant>
#include <functional>

// The filling of a master transfer form for one customer: each placeholder of Platzhalter_Namen
// ("< Name/Firma                 >", ...) is replaced by the customer's field behind it
// (Platzhalter_Felder); a Null field leaves nothing.
namespace zv::gutschrift
{

// The value of the customer field at a position of Kunden_Tabelle.
using Kundenfeld = std::function<QVariant(int position)>;

// One line filled. Placeholders are compared exactly (case and blanks count). A "<" that opens no
// placeholder is copied as it is and the filling goes on right behind it.
QString fuelleZeile(const QString& zeile, const Kundenfeld& kundenfeld);

// The 13 lines of a master form filled (FillGutschrift).
Formularfelder fuelleMaster(const Formularfelder& master, const Kundenfeld& kundenfeld);

} // namespace zv::gutschrift
