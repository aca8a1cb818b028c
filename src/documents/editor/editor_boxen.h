#pragma once

#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The boxes and buttons of the editors' pages, made alike.
namespace zv::belege
{

// A button that Enter in a box never presses.
QPushButton* neuerKnopf(QWidget* parent, const QString& name, const QString& text, const QString& tipp = {});
QLineEdit* neueZeile(QWidget* parent, int laenge);
// A list that takes typed text (unless `editierbar` is false) up to `laenge` characters (0: any).
QComboBox* neueListe(QWidget* parent, int laenge = 0, bool editierbar = true);
// Several lines; Tab moves on.
QPlainTextEdit* neuesMehrzeilig(QWidget* parent);

} // namespace zv::belege
