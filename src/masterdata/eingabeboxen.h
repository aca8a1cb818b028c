#pragma once

#include <QString>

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

} // namespace zv
