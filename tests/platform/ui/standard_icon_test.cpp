#include "platform/ui/messages/standard_icon.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

namespace zv::ui
{
namespace
{

// A style whose every standard picture is one plain colour.
class EinfarbigerStil : public QProxyStyle
{
  public:
    explicit EinfarbigerStil(QColor farbe) : QProxyStyle(QStyleFactory::create("Fusion")), farbe_(farbe) {}
    QIcon standardIcon(StandardPixmap, const QStyleOption*, const QWidget*) const override
    {
        QPixmap bild(16, 16);
        bild.fill(farbe_);
        return QIcon(bild);
    }

  private:
    QColor farbe_;
};

QColor farbeVon(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}

TEST(StandardIcon, IsKeptForLaterWindowsAndTakenAnewFromANewStyle)
{
    QApplication::setStyle(new EinfarbigerStil(Qt::red));
    const QIcon erstes = standardIcon(QStyle::SP_DialogSaveButton);
    EXPECT_EQ(farbeVon(erstes), QColor(Qt::red));
    EXPECT_EQ(standardIcon(QStyle::SP_DialogSaveButton).cacheKey(), erstes.cacheKey());

    QApplication::setStyle(new EinfarbigerStil(Qt::blue));
    EXPECT_EQ(farbeVon(standardIcon(QStyle::SP_DialogSaveButton)), QColor(Qt::blue));
    EXPECT_EQ(farbeVon(standardIcon(QStyle::SP_TrashIcon)), QColor(Qt::blue));

    QApplication::setStyle(QStyleFactory::create("Fusion"));
    EXPECT_FALSE(standardIcon(QStyle::SP_DialogSaveButton).isNull());
}

} // namespace
} // namespace zv::ui
