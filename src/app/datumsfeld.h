#pragma once

#include <initializer_list>

class QLineEdit;

// The date boxes of the selection dialogs: a typed "," becomes "." at once; leaving a box rewrites
// its text as "dd.mm.yyyy" (a missing year is the dialog's year) or empties it when it is no date;
// an empty box stays empty.
namespace zv
{

void richteDatumsfeldEin(QLineEdit* feld, int jahr);
// What leaving the box does, for an OK pressed while the box still has the focus.
void normalisiereDatumsfeld(QLineEdit* feld, int jahr);

// The OK checks of date boxes, box by box: all filled ("Zuerst ein Datum eingegeben"), then all
// dates ("Zuerst ein gültiges Datum eingegeben"); the message shows and the box gets the focus.
bool pruefeDatumsfelder(std::initializer_list<QLineEdit*> felder);

} // namespace zv
