#include "platform/ui/editing/memo_laid_out_when_drawn.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

using zv::ui::memoText;
using zv::ui::setMemoText;

// Whether a text written into a multi-line box is in the box at once or only after the program
// waited for events, by how the box is set up; the box always tells the text last written.
TEST(MemoLaidOutWhenDrawnTest, AnOffBoxTakesItsTextWhenTheProgramNextWaits)
{
    struct Case {
        const char* name;
        bool deferring;
        bool enabled;
        bool atOnce;
    };
    const Case cases[] = {
        {"browsing box", true, false, false},
        {"box being edited", true, true, true},
        {"plain box that is off", false, false, true},
        {"plain box", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit box;
        if (c.deferring)
            zv::ui::layOutMemoWhenDrawn(&box);
        box.setEnabled(c.enabled);
        setMemoText(&box, QStringLiteral("Erster Artikel"));
        QCoreApplication::processEvents();
        setMemoText(&box, QStringLiteral("Zweiter\nArtikel"));
        setMemoText(&box, QStringLiteral("Dritter Artikel, zwei Zeilen\nlang"));
        EXPECT_EQ(memoText(&box), QStringLiteral("Dritter Artikel, zwei Zeilen\nlang"));
        EXPECT_EQ(box.toPlainText(), c.atOnce ? QStringLiteral("Dritter Artikel, zwei Zeilen\nlang")
                                              : QStringLiteral("Erster Artikel"));
        QCoreApplication::processEvents();
        EXPECT_EQ(box.toPlainText(), QStringLiteral("Dritter Artikel, zwei Zeilen\nlang"));
        setMemoText(&box, {});
        EXPECT_EQ(memoText(&box), QString());
        QCoreApplication::processEvents();
        EXPECT_EQ(box.toPlainText(), QString());
    }
}

// A box switched on, itself or by its window, holds the text last written before anything is typed.
TEST(MemoLaidOutWhenDrawnTest, SwitchingOnPutsTheWaitingTextIntoTheBox)
{
    for (const bool byWindow : {false, true}) {
        SCOPED_TRACE(byWindow ? "window switched on" : "box switched on");
        QWidget window;
        auto* box = new QPlainTextEdit(&window);
        zv::ui::layOutMemoWhenDrawn(box);
        (byWindow ? static_cast<QWidget*>(&window) : box)->setEnabled(false);
        setMemoText(box, QStringLiteral("Größe nach Kundenwunsch"));
        setMemoText(box, QStringLiteral("Maße vor Ort prüfen"));
        EXPECT_TRUE(box->toPlainText().isEmpty());
        (byWindow ? static_cast<QWidget*>(&window) : box)->setEnabled(true);
        EXPECT_EQ(box->toPlainText(), QStringLiteral("Maße vor Ort prüfen"));
        // Writing back the text the box shows while another one waits leaves the box as it is.
        box->setEnabled(false);
        setMemoText(box, QStringLiteral("Anderer Text"));
        setMemoText(box, QStringLiteral("Maße vor Ort prüfen"));
        QCoreApplication::processEvents();
        EXPECT_EQ(box->toPlainText(), QStringLiteral("Maße vor Ort prüfen"));
    }
}

} // namespace
