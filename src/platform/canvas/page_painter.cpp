#include "platform/canvas/page_painter.h"

#include "platform/canvas/units.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace zv::canvas
{

namespace
{

struct PaintState {
    int font = -1;
    QRgb pen = 0;
    bool penSet = false;
};

void paintFooter(QPainter& painter, const Document& document, const Page& page)
{
    if (page.footer.isEmpty() || document.footerFont() < 0) {
        return;
    }
    const QFont& font = document.fonts()[static_cast<size_t>(document.footerFont())];
    painter.setFont(font);
    painter.setPen(QColor(Qt::black));
    const QFontMetricsF fm(font);
    const double baseline = page.size.height() - document.footerBaselineFromBottom();
    const double left = document.footerLeft();
    const double right = page.size.width() - document.footerRight();
    const QStringList parts = page.footer.split(QLatin1Char('|'));
    const auto centred = [&](const QString& text) {
        return left + (right - left - fm.horizontalAdvance(text)) / 2;
    };
    if (parts.size() == 1) {
        painter.drawText(QPointF(centred(parts[0]), baseline), parts[0]);
        return;
    }
    painter.drawText(QPointF(left, baseline), parts[0]);
    painter.drawText(QPointF(centred(parts[1]), baseline), parts[1]);
    if (parts.size() > 2) {
        painter.drawText(QPointF(right - fm.horizontalAdvance(parts[2]), baseline), parts[2]);
    }
}

} // namespace

void scaleToTwips(QPainter& painter, double deviceDpi)
{
    const double factor = deviceDpi / kTwipsPerInch;
    painter.scale(factor, factor);
}

void paintPage(QPainter& painter, const Document& document, int pageIndex)
{
    const Page& page = document.page(pageIndex);
    PaintState state;
    painter.setBrush(Qt::NoBrush);
    for (const DrawOp& op : page.ops) {
        if (const auto* text = std::get_if<TextOp>(&op)) {
            if (text->font != state.font) {
                painter.setFont(document.fonts()[static_cast<size_t>(text->font)]);
                state.font = text->font;
            }
            if (!state.penSet || state.pen != text->color) {
                painter.setPen(QColor::fromRgb(text->color));
                state.pen = text->color;
                state.penSet = true;
            }
            painter.drawText(text->baseline, text->text);
        } else if (const auto* line = std::get_if<LineOp>(&op)) {
            painter.setPen(QPen(QColor::fromRgb(line->color), line->width, Qt::SolidLine, Qt::FlatCap));
            state.penSet = false;
            painter.drawLine(line->from, line->to);
        } else if (const auto* fill = std::get_if<FillOp>(&op)) {
            painter.fillRect(fill->rect, QColor::fromRgb(fill->color));
        }
    }
    paintFooter(painter, document, page);
}

} // namespace zv::canvas
