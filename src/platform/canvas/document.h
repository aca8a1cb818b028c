#pragma once

#include "platform/print/page.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace zv::canvas
{

// A page of the document: the print backend's page in twips from the paper's top-left corner (texts
// in fonts whose pixel size is in twips), with its paper and the footer in force when it ended.
// Preview, print and PDF all draw the same page, so they show the same thing.
struct Page : print::Page {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QString footer; // "|" separates its parts

    QSizeF size() const { return QSizeF(width, height); }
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
