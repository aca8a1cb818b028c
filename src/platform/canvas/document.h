#pragma once

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace zv::canvas
{

// The recorded drawing operations of a page, in twips from the paper's top-left corner.
// Preview, print and PDF all replay the same list, so they show the same thing.
struct TextOp {
    QPointF baseline; // left end of the text's baseline
    QString text;
    int font = 0; // index into Document::fonts()
    QRgb color = 0xff000000;
};
struct LineOp {
    QPointF from;
    QPointF to;
    double width = 0; // pen width in twips
    QRgb color = 0xff000000;
};
struct FillOp {
    QRectF rect;
    QRgb color = 0xffffffff;
};
using DrawOp = std::variant<FillOp, LineOp, TextOp>;

struct Page {
    QSizeF size; // twips
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPageSize::PageSizeId paper = QPageSize::A4;
    std::vector<DrawOp> ops;
    QString footer; // the footer text in force when the page ended; "|" separates its parts

    // The texts of the page in the order they were placed, the footer's parts last
    // (what a reader of the page or of its PDF sees).
    QStringList texts() const;
};

// A finished or growing document: pages of drawing operations and the fonts they use.
class Document
{
  public:
    const std::vector<Page>& pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const Page& page(int index) const { return pages_.at(static_cast<size_t>(index)); }

    // Fonts are sized in twips (pixel size = points x 20) so that one unit of the page is one twip.
    const std::vector<QFont>& fonts() const { return fonts_; }
    int addFont(const QFont& font);

    // Footer parts are drawn in this font and colour at the foot of each page.
    int footerFont() const { return footerFont_; }
    void setFooterFont(int font) { footerFont_ = font; }
    double footerBaselineFromBottom() const { return footerBaselineFromBottom_; }
    void setFooterBaselineFromBottom(double twips) { footerBaselineFromBottom_ = twips; }
    double footerLeft() const { return footerLeft_; }
    double footerRight() const { return footerRight_; }
    void setFooterMargins(double left, double right)
    {
        footerLeft_ = left;
        footerRight_ = right;
    }

    bool ended() const { return ended_; }

  private:
    friend class Surface;
    std::vector<Page> pages_;
    std::vector<QFont> fonts_;
    int footerFont_ = -1;
    double footerBaselineFromBottom_ = 600;
    double footerLeft_ = 567;
    double footerRight_ = 567;
    bool ended_ = false;
};

} // namespace zv::canvas
