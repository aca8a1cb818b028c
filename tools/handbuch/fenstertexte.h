#pragma once

#include <QStringList>

class QWidget;

namespace zv::handbuch
{

// What a user reads on a window, each text as the manual quotes it: without the "&" of an
// accelerator, soft hyphens and a trailing ":" kept as shown, runs of white space made one space.
QString wieGezeigt(const QString& text);

// The menu paths of the window's menu bar, each step as shown and the steps joined by " › ":
// "Kunden › Hinzufügen", "Kunden › Import › Textdatei (;)"; a submenu also as a path of its own.
QStringList menuepfade(const QWidget& fenster);

// The captions the window shows: its title, labels, buttons, check boxes, group boxes, tabs, column
// heads of its grids and tables, and the tool tips of its toolbar buttons.
QStringList beschriftungen(const QWidget& fenster);

} // namespace zv::handbuch
