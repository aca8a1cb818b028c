#pragma once

#include <QString>

// The amount of an extra-cost preset: "#,##0.00" text of at most ten characters.
namespace zv
{

struct Nebenkostenbetrag {
    QString text;         // what the amount field shows after it is left
    bool zuGross = false; // "Zahl zu groß": the field is emptied and keeps the focus
};

// The amount field's text after it is left: an empty text stays; a text that is no number is
// emptied; an amount too large for the stored ten characters (from 1.000.000,00 on) is refused;
// any other amount is written "#,##0.00" ("1234,5" gives "1.234,50").
Nebenkostenbetrag betragBeimVerlassen(const QString& text);

} // namespace zv
