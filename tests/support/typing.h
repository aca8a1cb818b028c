#pragma once

#include <QString>

class QCalendarWidget;
class QWidget;

namespace zv::test
{

// Types a text into a widget as the keyboard does, one key event per character with its text,
// also characters that QTest::keyClicks cannot send (umlauts, ß, €).
void typeText(QWidget* widget, const QString& text);

// Types a text into a box of its window, made active first (a line edit's whole text is replaced),
// and leaves the box with Tab, so that the box's leaving rules run.
void typeAndLeave(QWidget* box, const QString& text);

// Types a text into a month calendar's days, as the keyboard does with the calendar in focus, and
// presses Return in whatever then has the focus.
void typeIntoCalendar(QCalendarWidget& calendar, const QString& text);

} // namespace zv::test
