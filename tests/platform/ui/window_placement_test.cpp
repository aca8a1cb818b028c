#include "platform/ui/window_placement.h"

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

} // namespace
} // namespace zv::ui
