#include "platform/ui/window_placement.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace zv::ui
{
namespace
{

TEST(WindowPlacement, DialogsAreCentredWithTheSizeOfTheirLayout)
{
    for (const QSize inhalt : {QSize(200, 120), QSize(500, 400)}) {
        SCOPED_TRACE(inhalt.width());
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* feld = new QWidget(&dialog);
        feld->setFixedSize(inhalt);
        layout->addWidget(feld);
        centreOnScreen(&dialog); // as dialogs do while they are built, before they show
        dialog.show();
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint abstand = dialog.frameGeometry().center() - frei.center();
        EXPECT_LE(abstand.manhattanLength(), 4) << abstand.x() << "," << abstand.y();
    }
}

// Windows that would reach past the screen's edges as they open (a preview sized for a large
// screen, a designer placed near the top, a layout whose minimum is taller than the screen) open
// inside it, centred; a window that fits stays where it was put.
TEST(WindowPlacement, WindowsKeptOnTheScreenAsTheyOpen)
{
    keepWindowsOnScreen(*QCoreApplication::instance());
    keepWindowsOnScreen(*QCoreApplication::instance()); // once is enough
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    struct Fall {
        const char* was;
        QPoint ort;
        QSize groesse;
        QSize mindestens;
    };
    const Fall faelle[] = {
        {"larger than the screen", {0, 0}, frei.size() + QSize(100, 400), {}},
        {"bottom past the edge", {10, 20}, QSize(300, frei.height() - 10), {}},
        {"minimum taller than the screen", {0, 0}, {}, QSize(200, frei.height() + 300)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* inhalt = new QWidget(&dialog);
        if (!fall.mindestens.isEmpty())
            inhalt->setMinimumSize(fall.mindestens);
        layout->addWidget(inhalt);
        if (!fall.groesse.isEmpty())
            dialog.resize(fall.groesse);
        dialog.move(fall.ort);
        dialog.show();
        QApplication::processEvents();
        EXPECT_TRUE(frei.contains(dialog.frameGeometry()))
            << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " "
            << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height();
        const QPoint abstand = dialog.frameGeometry().center() - frei.center();
        EXPECT_LE(std::abs(abstand.x()), 4);
        EXPECT_LE(std::abs(abstand.y()), 4);
    }
    QDialog passend;
    passend.resize(200, 100);
    passend.move(frei.topLeft() + QPoint(30, 40));
    passend.show();
    QApplication::processEvents();
    EXPECT_EQ(passend.pos(), frei.topLeft() + QPoint(30, 40));
}

} // namespace
} // namespace zv::ui
