/*
 * Hands single key events to zeichenNachRegel together with a line edit holding "12", then checks
 * the returned flag and the text left in the box. The character rule passed in keeps, replaces or
 * refuses one character.
 */
#include "masterdata/form/eingabeboxen.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace zv::test
{
namespace
{

// A box that takes digits and turns the point into a comma.
std::optional<QChar> ziffernUndKomma(QChar getippt)
{
    if (getippt.isDigit() || getippt == QLatin1Char(',')) {
        return getippt;
    }
    if (getippt == QLatin1Char('.')) {
        return QLatin1Char(',');
    }
    return std::nullopt;
}

TEST(Eingabeboxen, AKeyGoesThroughTheBoxsRuleAndControlCharactersOnlyWhereTheBoxAllowsThem)
{
    struct Fall {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        // Control characters are shut out for this box. It turns Ctrl+V from false to true, while
        // Backspace, Tab and Escape still go on to the box.
        bool gesperrt;
        bool erledigt; // the key stays from the box
        QString danach;
    };
    // With Ctrl held, V arrives as the control character 0x16, not as a letter.
    const QString strgV(QChar(0x16));
    const Fall faelle[] = {
        {"digit", Qt::Key_5, {}, "5", false, false, "12"},
        {"letter refused", Qt::Key_A, {}, "a", false, true, "12"},
        {"point becomes comma", Qt::Key_Period, {}, ".", false, true, "12,"},
        {"Ctrl+V goes on", Qt::Key_V, Qt::ControlModifier, strgV, false, false, "12"},
        {"Ctrl+V kept out", Qt::Key_V, Qt::ControlModifier, strgV, true, true, "12"},
        {"Ctrl+H kept out", Qt::Key_H, Qt::ControlModifier, "\b", true, false, "12"},
        {"Backspace", Qt::Key_Backspace, {}, "\b", true, false, "12"},
        {"Delete", Qt::Key_Delete, {}, QString(QChar(0x7f)), true, false, "12"},
        {"Tab", Qt::Key_Tab, {}, "\t", true, false, "12"},
        {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, "\t", true, false, "12"},
        {"Escape", Qt::Key_Escape, {}, QString(QChar(0x1b)), true, false, "12"},
        {"no text", Qt::Key_F4, {}, "", true, false, "12"},
        {"two characters", Qt::Key_A, {}, "ab", true, false, "12"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QLineEdit box("12");
        // The event is built but not delivered, so an accepted "5" leaves "12", while the replaced
        // point has already been written by the function itself, giving "12,".
        const QKeyEvent taste(QEvent::KeyPress, fall.key, fall.modifiers, fall.text);
        EXPECT_EQ(zeichenNachRegel(&box, taste, ziffernUndKomma, fall.gesperrt), fall.erledigt);
        EXPECT_EQ(box.text(), fall.danach);
    }
}

} // namespace
} // namespace zv::test
