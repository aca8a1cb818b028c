#pragma once

#include <QString>

class QPlainTextEdit;

namespace zv::ui
{

// A multi-line box of a record window that is switched off (the window browsing) takes a new text
// without laying it out at once: a quick run of steps writes the box for every row, while the
// screen shows only the last one. The text goes into the box when the program next waits for
// events (before the box is drawn), when the box is switched on or gets the focus, and it is
// always what memoText answers. While assistive technology is active the box takes each text at
// once, as it does while it is on.
void layOutMemoWhenDrawn(QPlainTextEdit* box);

// Writes the box's text (nothing when it is the same); deferred as above where the box was given to
// layOutMemoWhenDrawn and is off.
void setMemoText(QPlainTextEdit* box, const QString& text);

// The box's text, a deferred one included.
QString memoText(const QPlainTextEdit* box);

} // namespace zv::ui
