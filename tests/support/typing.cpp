#include "support/typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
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

void typeAndStay(QWidget* box, const QString& text)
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
}

void typeAndLeave(QWidget* box, const QString& text)
{
    typeAndStay(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}

void destroyWhileTyping(const std::vector<TypedBox>& cases,
                        const std::function<std::unique_ptr<QWidget>()>& open,
                        const std::function<void()>& check)
{
    for (const TypedBox& typed : cases) {
        SCOPED_TRACE(typed.box);
        std::unique_ptr<QWidget> window = open();
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(typed.button));
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        auto* box = window->findChild<QWidget*>(QString::fromLatin1(typed.box));
        ASSERT_TRUE(box);
        typeAndStay(box, QString::fromUtf8(typed.text));
        ASSERT_EQ(QApplication::focusWidget(), box);
        window.reset();
        check();
    }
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
