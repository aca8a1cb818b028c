#pragma once

#include <QString>

class QWidget;

// The text of an entry box of a record window, whatever its kind: a line edit, an editable combo
// box (its typed text), a pick-only list (its chosen entry, empty without one) or a box of several
// lines.
namespace zv
{

QString boxInhalt(const QWidget* box);

// Shows a text in a box; a pick-only list chooses the entry that equals it exactly (none when no
// entry does). A box is only touched when its text changes, so showing row after row stays cheap.
void setzeBoxInhalt(QWidget* box, const QString& text);

} // namespace zv
