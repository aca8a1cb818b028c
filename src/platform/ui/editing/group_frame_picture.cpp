#include "platform/ui/editing/group_frame_picture.h"

#include "platform/ui/editing/own_look.h"
#include "platform/ui/grid/bound_grid_picture.h"

#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QPaintEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QVariant>
#include <algorithm>

namespace zv::ui
{

namespace
{

// Qt's raster painter draws a run of fewer lines than this in the painting thread.
constexpr int BandLines = 64;

class FrameFromPicture final : public QObject
{
  public:
    explicit FrameFromPicture(QGroupBox* box) : QObject(box), box_(box) { box_->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::Paint || !drawsPartsFromPictures(*box_->style()))
            return false;
        paint(static_cast<QPaintEvent*>(event)->region());
        return true;
    }

  private:
    // As the box draws itself, but the frame drawn from its picture.
    void paint(const QRegion& region)
    {
        QStylePainter painter(box_);
        QStyleOptionGroupBox option = ownLookOf<QStyleOptionGroupBox>(*box_);
        if ((option.subControls & QStyle::SC_GroupBoxFrame) && drawsPicturesAsParts(painter) &&
            drawFrame(painter, option, region)) {
            option.subControls &= ~QStyle::SC_GroupBoxFrame;
            // The title, its focus frame and the check box only where they are drawn again: a box
            // written below the title leaves them alone.
            constexpr int Fokusrand = 4; // the focus frame stands around the title
            if (!region.intersects(titel_.adjusted(-Fokusrand, -Fokusrand, Fokusrand, Fokusrand)))
                return;
        }
        painter.drawComplexControl(QStyle::CC_GroupBox, option);
    }

    // The frame as the style draws it under its title.
    QStyleOptionFrame frameOf(const QStyleOptionGroupBox& option) const
    {
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(option);
        frame.features = option.features;
        frame.lineWidth = option.lineWidth;
        frame.midLineWidth = option.midLineWidth;
        frame.rect =
            box_->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box_);
        return frame;
    }

    // The frame's picture and where the title stands, made anew when the look changed (the places
    // of the frame and the title follow from the look, so the style is asked for them once).
    bool drawFrame(QPainter& painter, const QStyleOptionGroupBox& option, const QRegion& region)
    {
        LookKey key("group box frame");
        key.add(quintptr(box_->style()))
            .add(box_->size())
            .add(box_->devicePixelRatioF())
            .addFrame(option)
            .add(int(option.subControls))
            .add(int(option.textAlignment))
            .add(option.text)
            .add(box_->font().key());
        if (!key.addColours(option.palette))
            return false;
        if (key.bytes() != key_) {
            const QStyleOptionFrame frame = frameOf(option);
            const qreal pixelRatio = box_->devicePixelRatioF();
            QImage picture(box_->size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
            if (picture.isNull())
                return false;
            picture.setDevicePixelRatio(pixelRatio);
            if (picture.logicalDpiX() != box_->logicalDpiX() || picture.logicalDpiY() != box_->logicalDpiY())
                return false;
            picture.fill(Qt::transparent);
            {
                QPainter onPicture(&picture);
                onPicture.setRenderHints(painter.renderHints());
                box_->style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &onPicture, box_);
            }
            QStyleOptionGroupBox ohneRahmen = option;
            ohneRahmen.subControls &= ~QStyle::SC_GroupBoxFrame;
            const QStyle& style = *box_->style();
            titel_ =
                style.subControlRect(QStyle::CC_GroupBox, &ohneRahmen, QStyle::SC_GroupBoxLabel, box_) |
                style.subControlRect(QStyle::CC_GroupBox, &ohneRahmen, QStyle::SC_GroupBoxCheckBox, box_);
            picture_ = std::move(picture);
            key_ = key.bytes();
        }
        // Only where the box is drawn, in bands the painting thread draws alone.
        const qreal pixelRatio = picture_.devicePixelRatio();
        for (const QRect& part : region) {
            for (int top = part.top(); top <= part.bottom(); top += BandLines) {
                const QRect band(part.left(), top, part.width(),
                                 std::min(BandLines, part.bottom() + 1 - top));
                const QRectF from(band.x() * pixelRatio, band.y() * pixelRatio, band.width() * pixelRatio,
                                  band.height() * pixelRatio);
                painter.drawImage(QRectF(band), picture_, from);
            }
        }
        return true;
    }

    QGroupBox* box_;
    QByteArray key_; // the look of the picture
    QImage picture_;
    QRect titel_; // the title and its check box, of the look of the picture
};

} // namespace

void drawFrameFromPicture(QGroupBox* box)
{
    constexpr const char* given = "zvFrameFromPicture";
    if (box && !box->property(given).toBool()) {
        box->setProperty(given, true);
        new FrameFromPicture(box);
    }
}

} // namespace zv::ui
