#pragma once

#include <QString>

// What a number box of the entry panels shows when the focus leaves it.
namespace zv::belege
{

enum class Zahlbox {
    Menge,  // a number with a fraction is shown "#,##0.00", anything else stays as typed
    Preis,  // no number: emptied; 1 000 000 and more: too large; else "#,##0.00"
    Prozent // as a price with the bound 100; a value that would show as "100,00" is too large too
};

struct VerlasseneZahl {
    QString text;         // the box's new text
    bool zuGross = false; // "Zahl zu groß": the box is emptied and keeps the focus
};

// The box's text after leaving it; an empty text stays empty.
VerlasseneZahl verlasseZahl(const QString& text, Zahlbox art);

} // namespace zv::belege
