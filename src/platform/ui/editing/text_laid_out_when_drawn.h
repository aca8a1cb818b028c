#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class QComboBox;
class QLineEdit;

namespace zv::ui
{

// A line edit that is switched off (a record window browsing) keeps the text it is given and lays it
// out only when it is drawn: a record window writes a dozen boxes for every row it steps to, and
// laying a text out is most of what writing it costs, while the screen shows only the last row of a
// quick run of steps. The box's text, signals and look stay those of a line edit that is off; once it
// is switched on, or while assistive technology is active, it is a plain line edit again. Boxes with
// an input mask, a password echo or buttons of their own are left as they are.
void layOutTextWhenDrawn(QLineEdit* box);

// Writes the box's text (nothing when it is the same). Where the box was given to
// layOutTextWhenDrawn and is off, the text goes into the box when the program next waits for events
// (before the box is drawn), when the box is switched on, gets the focus, a key or a click, or is
// given out by its window (flushLineText): a quick run of steps writes the box once, with the row
// the screen shows. lineText answers the text at once. A text written into the box directly in
// between takes the place of the one waiting.
void setLineText(QLineEdit* box, const QString& text);

// As setLineText, the box's text made from `value` by `text`: where the box waits to be written, only
// when it is written or its text is asked for (a quick run of steps formats the row shown only).
// `way` tells the ways of making texts apart: a box that shows the text of the same value made the
// same way is left as it is (not drawn again).
using TextMaker = std::function<QString(const QVariant& value)>;
void setLineValue(QLineEdit* box, QVariant value, TextMaker text, int way = 0);

// The box's text, one waiting to be written included.
QString lineText(const QLineEdit* box);

// The text waiting for the box written into it now.
void flushLineText(QLineEdit* box);

// The text of a list that takes typing, written as setLineText writes a box where its line was given
// to layOutTextWhenDrawn (else as QComboBox::setEditText does).
void setEditText(QComboBox* list, const QString& text);

} // namespace zv::ui
