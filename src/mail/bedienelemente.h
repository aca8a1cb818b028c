#pragma once

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QString;
class QWidget;

// Small pieces of the mail windows: their buttons, and the key and focus rules of their boxes,
// which have no field navigation of their own (Enter does not move the focus there).
namespace zv
{

// A button of a mail window: caption, object name, tooltip; Enter in a box never presses it.
QPushButton* mailKnopf(const QString& text, const char* name, QWidget* parent, const QString& tipp = {});

// The text trimmed of blanks (spaces) at both ends only: line breaks and tabs count as text.
QString ohneRandleerzeichen(const QString& text);

// When `leer`: the message (information icon, OK only), the focus into the box, and true.
bool fehltEingabe(bool leer, const QString& meldung, QWidget* box);

// The checks of subject and body before a mail goes out, each trimmed of blanks: "Zuerst Text in
// die Betreff-Zeile eingeben", then "Zuerst einen E-Mail-Text eingeben"; true when one failed.
bool betreffOderTextFehlt(QLineEdit* betreff, QPlainTextEdit* text);

// The box selects its whole text each time it gets the focus.
void waehltBeimEintritt(QLineEdit* box);

} // namespace zv
