#include "support/typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace zv::test
{

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void typeAndLeave(QWidget* box, const QString& text)
{
    QWidget* fenster = box->window();
    if (!fenster->isActiveWindow()) {
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
    }
    box->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

void typeIntoCalendar(QCalendarWidget& calendar, const QString& text)
{
    QWidget* days = calendar.findChild<QAbstractItemView*>();
    ASSERT_NE(days, nullptr);
    days->setFocus();
    QTest::keyClicks(days, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

} // namespace zv::test
