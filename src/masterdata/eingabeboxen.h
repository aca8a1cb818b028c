#pragma once

#include <QString>

class QKeyEvent;
class QWidget;

namespace zv::record
{
class RecordSession;
}

// What the record windows of master data share about their entry boxes and their browse and
// delete commands.
namespace zv
{

// The text of an entry box, whatever its kind: a line edit's or multi-line box's text, an editable
// combo box's text, a pick list's chosen entry (empty when none is chosen), "1" or "0" for a check box.
QString eingabeText(const QWidget* box);

// Shows a text in an entry box: a pick list chooses the first entry that equals the text exactly
// (case-sensitive), none when no entry does; a check box is checked for "1". A box is only touched
// when its text changes, so showing record after record stays cheap.
void setzeEingabeText(QWidget* box, const QString& text);

// Whether a key came without Shift, Ctrl or Alt.
bool ohneUmschalter(const QKeyEvent* event);
bool istEnter(int key);

// First or last row with the message of an empty record set; true when the row reached is to be shown.
bool zumEnde(record::RecordSession* session, bool erster);
// One row on or back, with "Kein weiterer Datensatz" past an end; true when the position reached
// (a row, or the empty place before the first or after the last) is to be shown.
bool schritt(record::RecordSession* session, bool vorwaerts);
// Deletes the current row after "Aktuellen Datensatz löschen?"; "Zuerst einen Datensatz auswählen"
// without one. True when the row went.
bool loescheNachFrage(record::RecordSession* session);

} // namespace zv
