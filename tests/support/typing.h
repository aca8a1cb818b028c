#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QCalendarWidget;
class QWidget;

namespace zv::test
{

// Types a text into a widget as the keyboard does, one key event per character with its text,
// also characters that QTest::keyClicks cannot send (umlauts, ß, €).
void typeText(QWidget* widget, const QString& text);

// Types a text into a box of its window, made active first (a line edit's whole text is replaced);
// the box keeps the focus.
void typeAndStay(QWidget* box, const QString& text);

// Types as typeAndStay and leaves the box with Tab, so that the box's leaving rules run.
void typeAndLeave(QWidget* box, const QString& text);

// A box of a window, reached by a click on a button, and the text typed into it.
struct TypedBox {
    const char* button;
    const char* box;
    const char* text;
};

// For each case: a window that `open` makes and shows, the button clicked and the text typed into
// the box, which keeps the focus; the window goes while the box has the focus, and then `check`
// runs.
void destroyWhileTyping(const std::vector<TypedBox>& cases,
                        const std::function<std::unique_ptr<QWidget>()>& open,
                        const std::function<void()>& check);

// Types a text into a month calendar's days, as the keyboard does with the calendar in focus, and
// presses Return in whatever then has the focus.
void typeIntoCalendar(QCalendarWidget& calendar, const QString& text);

} // namespace zv::test
