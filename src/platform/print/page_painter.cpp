#include "platform/print/page_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>
#include <optional>

namespace zv::print
{

namespace
{

QRectF toDevice(const QRectF& r, double k)
{
    return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
}

QRectF fitted(const QRectF& box, const QSizeF& size)
{
    if (size.isEmpty())
        return box;
    QSizeF s = size.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.x() + (box.width() - s.width()) / 2, box.y() + (box.height() - s.height()) / 2,
                  s.width(), s.height());
}

// A text of one line placed by the top-left corner of its box: the way the drawing surface places
// all its texts. Only printable Latin-1 texts, which lay out in the font's own metrics without a
// fallback font, tab or line break.
bool isPlainTopLeftLine(const TextItem& t)
{
    constexpr int kTopLeftLine = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    if (t.flags != kTopLeftLine || t.text.isEmpty())
        return false;
    for (const QChar c : t.text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u > 0xff)
            return false;
    }
    return true;
}

// Lines under, over or through a text: a text drawn alone draws them itself.
bool hasDecoration(const QFont& font)
{
    return font.underline() || font.overline() || font.strikeOut();
}

// Whether the glyphs of a font are written where they are placed: a PDF writer moves those of a
// font it makes bold, slanted or narrower than its face by a share of their places.
bool writtenAsPlaced(const QFont& font)
{
    return font.style() == QFont::StyleNormal && font.weight() < QFont::DemiBold &&
           (font.stretch() == QFont::AnyStretch || font.stretch() == QFont::Unstretched);
}

// A position on the text engine's grid of 1/64 unit, as the text layout of a box places its line.
double onTextGrid(double v)
{
    return std::trunc(v * 64) / 64;
}

// Glyphs of consecutive texts in one font and colour, given to the device in one call: a PDF writer
// opens a text object, looks the font up and sets the colour for every call, and a text drawn alone
// is one call. The writer writes a call's first glyph by its coordinates, cut to nine digits, and
// every further glyph by its step from the one before: a text that starts inside a batch keeps the
// digits that its own call would have cut (1384.515625 instead of 1384.51562 dots).
class GlyphBatch
{
  public:
    // Whether glyphs of the font in the colour may join the batch.
    bool takes(const QRawFont& font, const QColor& color) const
    {
        return positions_.isEmpty() || (font == font_ && color == color_);
    }
    void add(const QGlyphRun& run, const QPointF& origin, const QColor& color)
    {
        if (positions_.isEmpty()) {
            font_ = run.rawFont();
            color_ = color;
        }
        indexes_.append(run.glyphIndexes());
        for (const QPointF& at : run.positions())
            positions_.append(origin + at);
    }
    void draw(QPainter& painter)
    {
        if (positions_.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(font_);
        run.setGlyphIndexes(indexes_);
        run.setPositions(positions_);
        painter.setPen(color_);
        painter.drawGlyphRun(QPointF(0, 0), run);
        indexes_.clear();
        positions_.clear();
    }

  private:
    QRawFont font_;
    QColor color_;
    QList<quint32> indexes_;
    QList<QPointF> positions_;
};

struct ItemPainter {
    QPainter& p;
    double k;
    ImageStore& images;
    ShapedTexts* shaped;
    // Points of a font per point on the device: 1 where the device's resolution is the page's dots
    // (printers, PDF writers, page pictures); a screen showing the page at some zoom has its own.
    double pointScale;
    QFont currentFont;
    bool fontSet = false;
    std::optional<QFontMetricsF> metrics; // of the current font on the device
    GlyphBatch batch;

    void setFont(const QFont& font)
    {
        if (!fontSet || !(font == currentFont)) {
            p.setFont(font);
            currentFont = font;
            fontSet = true;
            metrics.reset();
        }
    }
    // Draws the glyphs held back; every other drawing comes after them.
    void flush() { batch.draw(p); }

    void operator()(const TextItem& t)
    {
        if (t.font.pixelSize() > 0 && k != 1.0) {
            // Sized in page units: drawn in page units, scaled as a whole.
            flush();
            p.setPen(t.color);
            p.save();
            p.scale(k, k);
            p.setFont(t.font);
            p.drawText(t.rect, t.flags, t.text);
            p.restore();
            fontSet = false;
            return;
        }
        if (pointScale != 1.0 && t.font.pointSizeF() > 0) {
            QFont font = t.font;
            font.setPointSizeF(t.font.pointSizeF() * pointScale);
            setFont(font);
        } else {
            setFont(t.font);
        }
        if (isPlainTopLeftLine(t) && p.layoutDirection() != Qt::RightToLeft) {
            // Drawn from its baseline where the box's layout puts it: the same glyphs at the same
            // places, shaped once instead of through a text layout of the box.
            if (!metrics)
                metrics.emplace(currentFont, p.device());
            const QPointF baseline(t.rect.x() * k, onTextGrid(t.rect.y() * k) + metrics->ascent());
            // A font the device may move is drawn through the line's layout, never in a batch: its
            // texts are kept from the second time they come (a list's names and numbers mostly come
            // once), and drawn from the baseline as the layout would draw them until then.
            if (shaped && !hasDecoration(currentFont) &&
                (writtenAsPlaced(currentFont) || shaped->metBefore(currentFont, t.text))) {
                // The same glyphs from the same baseline, shaped once for all pages.
                const ShapedLine& line = shaped->line(currentFont, t.text, p);
                const double ascent = line.layout->lineAt(0).ascent();
                if (!line.glyphs.isEmpty()) {
                    // Where the line's layout draws them: from its left edge and top on the text
                    // engine's grid.
                    const QPointF origin(onTextGrid(baseline.x()), onTextGrid(baseline.y() - ascent));
                    if (!batch.takes(line.glyphs.rawFont(), t.color))
                        flush();
                    batch.add(line.glyphs, origin, t.color);
                    return;
                }
                flush();
                p.setPen(t.color);
                line.layout->draw(&p, baseline - QPointF(0, ascent));
                return;
            }
            flush();
            p.setPen(t.color);
            p.drawText(baseline, t.text);
            return;
        }
        flush();
        p.setPen(t.color);
        p.drawText(toDevice(t.rect, k), t.flags, t.text);
    }
    void operator()(const LineItem& l)
    {
        flush();
        p.setPen(QPen(l.color, std::max(l.width * k, 1.0), Qt::SolidLine, l.cap));
        p.drawLine(QLineF(l.line.p1() * k, l.line.p2() * k));
    }
    void operator()(const BoxItem& b)
    {
        flush();
        p.setPen(b.frameWidth > 0 ? QPen(b.frameColor, std::max(b.frameWidth * k, 1.0)) : QPen(Qt::NoPen));
        p.setBrush(b.fillColor.alpha() > 0 ? QBrush(b.fillColor) : QBrush(Qt::NoBrush));
        p.drawRect(toDevice(b.rect, k));
        p.setBrush(Qt::NoBrush);
    }
    void operator()(const ImageItem& i)
    {
        const QImage& img = images.image(i.source);
        if (img.isNull())
            return;
        flush();
        const QRectF box = toDevice(i.rect, k);
        p.drawImage(i.keepAspectRatio ? fitted(box, img.size()) : box, img);
    }
};

// Kept shaped texts at most; a serial letter brings new values with every customer.
constexpr int kKeptTexts = 4096;
// Texts remembered as met once at most, forgotten all at once beyond that.
constexpr std::size_t kMetTexts = 65536;

} // namespace

struct ShapedTexts::Shaped {
    QFont font;
    ShapedLine line;
};

ShapedTexts::ShapedTexts() = default;
ShapedTexts::~ShapedTexts() = default;

const ShapedLine& ShapedTexts::line(const QFont& font, const QString& text, const QPainter& painter)
{
    std::vector<Shaped>& shapes = shaped_[text];
    for (const Shaped& shape : shapes)
        if (shape.font == font)
            return shape.line;
    if (count_ >= kKeptTexts) {
        shaped_.clear();
        count_ = 0;
        return line(font, text, painter);
    }
    auto layout = std::make_unique<QTextLayout>(text, painter.font());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    QGlyphRun glyphs;
    if (writtenAsPlaced(font)) {
        const QList<QGlyphRun> runs = layout->glyphRuns();
        if (runs.size() == 1)
            glyphs = runs.front();
    }
    shapes.push_back({font, {std::move(layout), std::move(glyphs)}});
    ++count_;
    return shapes.back().line;
}

bool ShapedTexts::metBefore(const QFont& font, const QString& text)
{
    if (const auto kept = shaped_.find(text); kept != shaped_.end()) {
        for (const Shaped& shape : kept->second)
            if (shape.font == font)
                return true;
    }
    // Two texts of the same hash are both taken for met: kept a little early, drawn the same.
    if (met_.size() >= kMetTexts)
        met_.clear();
    return !met_.insert(qHash(text, qHash(font))).second;
}

void paintPage(QPainter& painter, const Page& page, double dotsPerUnit, ImageStore& images,
               ShapedTexts* shaped)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const double deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    const double pageDpi = dotsPerUnit * page.unitsPerInch;
    const double pointScale =
        deviceDpi > 0 && std::abs(deviceDpi - pageDpi) > 0.5 ? pageDpi / deviceDpi : 1.0;
    ItemPainter ip{painter, dotsPerUnit, images, shaped, pointScale, {}, false, std::nullopt, {}};
    for (const PageItem& item : page.items)
        std::visit(ip, item);
    ip.flush();
    painter.restore();
}

QImage renderPageImage(const Page& page, double dpi, ImageStore& images)
{
    const double k = dpi / page.unitsPerInch;
    QImage image(qMax(1, qRound(page.width * k)), qMax(1, qRound(page.height * k)), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page, k, images);
    painter.end();
    return image;
}

} // namespace zv::print
