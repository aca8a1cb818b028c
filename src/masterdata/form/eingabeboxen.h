#pragma once

#include "masterdata/kinds/zahlpruefung.h"

#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

// The text of the entry boxes of the master-data record windows, whatever kind of box they are.
namespace zv
{

// The text of an entry box: a line edit's or multi-line box's text, an editable combo box's text,
// a pick list's chosen entry (empty when none is chosen), "1" or "0" for a check box.
QString eingabeText(const QWidget* box);

// Shows a text in an entry box: a pick list chooses the first entry that equals the text exactly
// (case-sensitive), none when no entry does; a check box is checked for "1". A box is only touched
// when its text changes, so showing record after record stays cheap.
void setzeEingabeText(QWidget* box, const QString& text);

// A number too big for its box, found when the box is left or changed: "Zahl zu groß" said, then the
// box emptied and given the focus back.
void zahlZuGross(QWidget* box);
// A number box left and checked: too large, as `zahlZuGross` says; else its new text.
void nimmZahlpruefung(QWidget* box, const Zahlpruefung& pruefung);

// A key typed into an entry box, passed through the box's rule for characters (`regel`: the
// character the box takes for the one typed, none when it takes nothing). True when the key is done
// with (refused, or the box's character inserted instead); false when it goes on as typed (no
// printable character, or the box takes it as it is). Backspace, Delete, Tab and Esc always go on;
// other control characters (Ctrl+C …) are refused where `steuerzeichenGesperrt`, else go on.
bool zeichenNachRegel(QWidget* box, const QKeyEvent& event,
                      const std::function<std::optional<QChar>(QChar getippt)>& regel,
                      bool steuerzeichenGesperrt = false);

} // namespace zv
