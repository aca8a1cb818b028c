#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <type_traits>

class QPaintDevice;
class QPainter;
class QPalette;
class QStyle;

// Pictures of a bound grid's scroll bars and header sections, kept for their looks. Under Qt's
// Fusion style these parts are drawn with lines, frames and gradients along their whole length,
// and Qt's raster painter hands every run of more than about a hundred pixels to its worker
// threads and waits for them: some fifty hand-overs for a grid, each a switch of threads, which
// cost more than the rest of the grid's drawing. A part's look (size, state, values, texts,
// colours, fonts, style) is drawn by the style once and kept, as the style keeps its own pictures
// of arrows and gradients; the part then shows the same pixels. The pictures are kept apart from
// the style's pixmap cache (a scrolled bar leaves a picture per position), and beyond a few
// megabytes the least used go first. A picture that is not wholly opaque would blend with what
// lies beneath: such a part is drawn as before.
namespace zv::ui
{

// True for the style whose parts are drawn from pictures (Qt's Fusion style: no animations).
bool drawsPartsFromPictures(const QStyle& style);

// What a look depends on, as the key of its picture.
class LookKey
{
  public:
    explicit LookKey(const char* part);

    template <typename Value> LookKey& add(const Value& value)
    {
        static_assert(std::is_trivially_copyable_v<Value>);
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    LookKey& add(const QString& text);
    // A frame's place and look as its style option gives them (a frame's or a group box's option).
    template <typename FrameOption> LookKey& addFrame(const FrameOption& option)
    {
        return add(option.rect)
            .add(int(option.state))
            .add(int(option.direction))
            .add(int(option.features))
            .add(option.lineWidth)
            .add(option.midLineWidth);
    }
    // The bytes of another key (a part of the look worked out once).
    LookKey& add(const LookKey& part);
    // Every colour of the palette; false (and the look cannot be kept) when a brush is more than a
    // plain colour.
    bool addColours(const QPalette& palette);
    const QByteArray& bytes() const { return bytes_; }

  private:
    QByteArray bytes_;
};

// Draws the picture kept for `key` on the widget `shownOn` with its top left corner at `at` (a
// picture of `size` drawn by `draw` first when none is kept). False when the picture is not wholly
// opaque or measures texts otherwise than the widget (another resolution): nothing is drawn.
bool drawKeptPicture(QPainter& painter, const QPaintDevice& shownOn, QPoint at, QSize size,
                     const LookKey& key, const std::function<void(QPainter&)>& draw);

// True when a painter draws pictures pixel for pixel as it draws the parts themselves (moved by
// whole pixels, not scaled, turned, faded or blended otherwise).
bool drawsPicturesAsParts(const QPainter& painter);

} // namespace zv::ui
