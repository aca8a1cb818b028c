#pragma once

#include <QString>
#include <initializer_list>
#include <optional>

class QLineEdit;

// The date boxes of the selection dialogs: a typed "," becomes "." at once; leaving a box rewrites
// its text as "dd.mm.yyyy" (a missing year is the dialog's year) or empties it when it is no date;
// an empty box stays empty.
namespace zv
{

void richteDatumsfeldEin(QLineEdit* feld, int jahr);
// What leaving the box does, for an OK pressed while the box still has the focus.
void normalisiereDatumsfeld(QLineEdit* feld, int jahr);

// Leaving a date box anywhere: its text rewritten as "dd.mm.yyyy" (a missing year is `jahr`, else the
// current year), or emptied when it is no date, and then the status bar says why.
void verlasseDatumsbox(QLineEdit* feld, std::optional<int> jahr = std::nullopt);
// Why a text was taken from a date box.
QString keinDatumHinweis(const QString& getippt);

// The OK checks of date boxes, box by box: all filled ("Zuerst ein Datum eingegeben"), then all
// dates ("Zuerst ein gültiges Datum eingegeben"); the message shows and the box gets the focus.
bool pruefeDatumsfelder(std::initializer_list<QLineEdit*> felder);

} // namespace zv
