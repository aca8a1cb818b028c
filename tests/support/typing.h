#pragma once

#include <QString>

class QWidget;

namespace zv::test
{

// Types a text into a widget as the keyboard does, one key event per character with its text,
// also characters that QTest::keyClicks cannot send (umlauts, ß, €).
void typeText(QWidget* widget, const QString& text);

} // namespace zv::test
