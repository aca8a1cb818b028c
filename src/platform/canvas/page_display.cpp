#include "platform/canvas/page_display.h"

#include <QFontMetricsF>

namespace zv::canvas
{

namespace
{

void addFooter(print::Page& out, const Document& document, const Page& page)
{
    if (page.footer.isEmpty() || document.footerFont() < 0) {
        return;
    }
    const QFont& font = document.fonts()[static_cast<size_t>(document.footerFont())];
    const QFontMetricsF fm(font);
    const double top = page.height - document.footerBaselineFromBottom() - fm.ascent();
    const double left = document.footerLeft();
    const double right = page.width - document.footerRight();
    const auto place = [&](const QString& text, double x) {
        out.items.emplace_back(print::TextItem{QRectF(x, top, fm.horizontalAdvance(text), fm.height()), text,
                                               font, kTextLineFlags, QColor(Qt::black)});
    };
    const auto centred = [&](const QString& text) {
        return left + (right - left - fm.horizontalAdvance(text)) / 2;
    };
    const QStringList parts = page.footer.split(QLatin1Char('|'));
    if (parts.size() == 1) {
        place(parts[0], centred(parts[0]));
        return;
    }
    place(parts[0], left);
    place(parts[1], centred(parts[1]));
    if (parts.size() > 2) {
        place(parts[2], right - fm.horizontalAdvance(parts[2]));
    }
}

} // namespace

print::Page displayPage(const Document& document, int pageIndex)
{
    const Page& page = document.page(pageIndex);
    print::Page out = page;
    addFooter(out, document, page);
    return out;
}

} // namespace zv::canvas
