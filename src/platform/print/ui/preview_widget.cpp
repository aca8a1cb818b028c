/*
 * Shows pages in a scroll area and turns buttons, keys, menus and clicks into a page number and a
 * zoom. The outer widget holds that state, and the inner view reads it directly. Changes of page,
 * mode, zoom, limits or source go through relayout, which works out the scale, lets the view place
 * the page frames, sizes the view and repaints. Page contents are fetched only while painting, and
 * only for pages touching the exposed area. Page numbers count from 1 in the outer widget, with 0
 * for no pages, but from 0 in the source and in the placed rectangles.
 */
#include "platform/print/ui/preview_widget.h"

#include "platform/print/page_painter.h"
#include "platform/ui/messages/standard_icon.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace zv::print
{

namespace
{

constexpr int kGap = 12;              // pixels between pages and around them
constexpr double kThumbnailZoom = 15; // percent

} // namespace

// The painted pages inside the scroll area.
class PageView : public QWidget
{
  public:
    explicit PageView(PreviewWidget* owner) : QWidget(owner), owner_(owner)
    {
        // Qt does not clear the background for this widget, so paintEvent has to fill the whole
        // exposed area itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

    struct Placed {
        int page;
        QRectF rect; // pixels
    };

    // Places the pages to show at the given scale; returns the size they need.
    QSize place(double scale, int viewportWidth)
    {
        placed_.clear();
        scale_ = scale;
        PageSource* doc = owner_->pages_;
        // The list is already cleared here, so nothing of earlier pages can be painted or clicked.
        if (!doc || doc->pageCount() == 0) {
            return {1, 1};
        }
        std::vector<int> pages;
        const auto mode = owner_->mode_;
        if (mode == PreviewWidget::ZoomMode::Thumbnails) {
            for (int i = 0; i < doc->pageCount(); ++i) {
                pages.push_back(i);
            }
        } else {
            // The pages may have changed since the page was chosen.
            owner_->page_ = std::clamp(owner_->page_, 1, doc->pageCount());
            pages.push_back(owner_->page_ - 1);
            // page_ counts from 1, so used as an index it means the following page: page 3 of 5
            // shows indexes 2 and 3, while page 5 stands alone.
            if (mode == PreviewWidget::ZoomMode::TwoPages && owner_->page_ < doc->pageCount()) {
                pages.push_back(owner_->page_);
            }
        }
        double x = kGap;
        double y = kGap;
        double rowHeight = 0;
        double width = 0;
        for (int p : pages) {
            const Page page = doc->pageFrame(p);
            const QSizeF size = QSizeF(page.width, page.height) * scale;
            // Only thumbnails wrap. The test x > kGap keeps the first page of a row where it is
            // even if it is wider than the viewport; otherwise an empty row would come before it.
            if (mode == PreviewWidget::ZoomMode::Thumbnails && x > kGap &&
                x + size.width() + kGap > viewportWidth) {
                x = kGap;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            placed_.push_back({p, QRectF(QPointF(x, y), size)});
            x += size.width() + kGap;
            // x already includes the gap to the right of the page: one page 600 pixels wide gives
            // 12 + 600 + 12 = 624.
            width = std::max(width, x);
            rowHeight = std::max(rowHeight, size.height());
        }
        // Rounded up so that a fraction of a pixel at the right or bottom edge is not cut off.
        return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(y + rowHeight + kGap)));
    }

    // Gives the index counted from 0, or -1 for a point in the gaps between pages.
    int pageAt(QPoint point) const
    {
        for (const auto& p : placed_) {
            if (p.rect.contains(point)) {
                return p.page;
            }
        }
        return -1;
    }

  protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().color(QPalette::Dark));
        PageSource* doc = owner_->pages_;
        if (!doc) {
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (const auto& p : placed_) {
            // The source may have fewer pages than when the rectangles were placed, so the index
            // is checked again before the page is asked for.
            if (p.page >= doc->pageCount() || !p.rect.intersects(QRectF(event->rect()))) {
                continue;
            }
            painter.fillRect(p.rect, Qt::white);
            painter.save();
            // Items reaching beyond the paper are cut at its edge instead of covering the gap or
            // the next page. The save and restore around this keep the clip and the shifted origin
            // from carrying over to the next page.
            painter.setClipRect(p.rect);
            painter.translate(p.rect.topLeft());
            paintPage(painter, doc->page(p.page), scale_, doc->images());
            painter.restore();
            // Drawn after restore, because the frame lies outside the page's clip. It reaches a
            // few pixels into the gap around the page.
            if (owner_->mode_ == PreviewWidget::ZoomMode::Thumbnails && p.page == owner_->page_ - 1) {
                painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
                painter.drawRect(p.rect.adjusted(-2, -2, 2, 2));
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (owner_->mode_ == PreviewWidget::ZoomMode::Thumbnails && event->button() == Qt::LeftButton) {
            const int page = pageAt(event->position().toPoint());
            if (page >= 0) {
                // If the clicked page is already the current one, this call does nothing, and the
                // next one still leaves the thumbnails.
                owner_->setPreviewPage(page + 1);
                owner_->setZoomMode(PreviewWidget::ZoomMode::WholePage);
            }
        }
        QWidget::mousePressEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu* menu = owner_->buildZoomMenu(this);
        menu->exec(event->globalPos());
        delete menu;
    }

  private:
    PreviewWidget* owner_;
    std::vector<Placed> placed_;
    double scale_ = 1;
};

PreviewWidget::PreviewWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    controls_ = new QWidget(this);
    auto* bar = new QHBoxLayout(controls_);
    bar->setContentsMargins(0, 0, 0, 0);
    // Each call appends to the bar, so the order of the calls is the order on screen. The buttons
    // take no focus, which leaves the keyboard with the page view after a click.
    const auto button = [&](const QString& name, QStyle::StandardPixmap icon, const QString& tip) {
        auto* b = new QToolButton(controls_);
        b->setObjectName(name);
        b->setIcon(ui::standardIcon(icon));
        b->setToolTip(tip);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        bar->addWidget(b);
        return b;
    };
    first_ = button(QStringLiteral("firstPageButton"), QStyle::SP_MediaSkipBackward,
                    QStringLiteral("Erste Seite"));
    previous_ = button(QStringLiteral("previousPageButton"), QStyle::SP_MediaSeekBackward,
                       QStringLiteral("Vorige Seite"));
    pageLabel_ = new QLabel(controls_);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    bar->addWidget(pageLabel_);
    next_ = button(QStringLiteral("nextPageButton"), QStyle::SP_MediaSeekForward,
                   QStringLiteral("Nächste Seite"));
    last_ =
        button(QStringLiteral("lastPageButton"), QStyle::SP_MediaSkipForward, QStringLiteral("Letzte Seite"));
    bar->addSpacing(16);
    zoomOut_ = button(QStringLiteral("zoomOutButton"), QStyle::SP_ArrowDown, QStringLiteral("Verkleinern"));
    zoomOut_->setText(QStringLiteral("-"));
    zoomOut_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    zoomIn_ = button(QStringLiteral("zoomInButton"), QStyle::SP_ArrowUp, QStringLiteral("Vergrößern"));
    zoomIn_->setText(QStringLiteral("+"));
    zoomIn_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    zoomMode_ = button(QStringLiteral("zoomModeButton"), QStyle::SP_FileDialogDetailedView, QString());
    zoomMode_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A press opens the menu at once, so this button needs no clicked connection below.
    zoomMode_->setPopupMode(QToolButton::InstantPopup);
    zoomMode_->setMenu(buildZoomMenu(zoomMode_));
    bar->addStretch(1);
    layout->addWidget(controls_);

    scroll_ = new QScrollArea(this);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    view_ = new PageView(this);
    scroll_->setWidget(view_);
    // The view keeps the size that relayout gives it, and the scroll bars follow from that size.
    scroll_->setWidgetResizable(false);
    scroll_->setBackgroundRole(QPalette::Dark);
    layout->addWidget(scroll_, 1);
    setFocusProxy(view_);
    // The filter sees keys before the view and the scroll area do, so Page Down turns the page
    // instead of scrolling. The viewport is watched for its size, on which the fitting modes
    // depend.
    view_->installEventFilter(this);
    scroll_->installEventFilter(this);
    scroll_->viewport()->installEventFilter(this);

    connect(first_, &QToolButton::clicked, this, [this] { setPreviewPage(1); });
    connect(previous_, &QToolButton::clicked, this, [this] { setPreviewPage(page_ - 1); });
    connect(next_, &QToolButton::clicked, this, [this] { setPreviewPage(page_ + 1); });
    connect(last_, &QToolButton::clicked, this, [this] { setPreviewPage(pageCount()); });
    // Steps start from the zoom in force, not from the last percentage set: a fit of 63 % goes to
    // 38 % with a step of 25.
    connect(zoomOut_, &QToolButton::clicked, this, [this] { setZoom(zoom() - zoomStep_); });
    connect(zoomIn_, &QToolButton::clicked, this, [this] { setZoom(zoom() + zoomStep_); });
    updateControls();
}

PreviewWidget::~PreviewWidget() = default;

QMenu* PreviewWidget::buildZoomMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const QStringList choices = zoomChoices().split(QLatin1Char('|'));
    // The modes stand in the order of the texts in zoomChoices(); a change to one needs the same
    // change in the other.
    const ZoomMode modes[] = {ZoomMode::WholePage, ZoomMode::PageWidth, ZoomMode::TwoPages,
                              ZoomMode::Thumbnails};
    for (int i = 0; i < choices.size() && i < 4; ++i) {
        const ZoomMode mode = modes[i];
        menu->addAction(choices[i], this, [this, mode] { setZoomMode(mode); });
    }
    return menu;
}

void PreviewWidget::setPages(PageSource* pages)
{
    pages_ = pages;
    page_ = pages_ && pages_->pageCount() > 0 ? 1 : 0;
    relayout();
    // Sent even if the number is the same as before, since page 1 of another source is a different
    // page.
    Q_EMIT previewPageChanged(page_);
}

void PreviewWidget::pagesAdded()
{
    // The source was empty until now, so its first page is chosen and announced as for a new
    // source. Otherwise the page number stays and no signal is sent.
    if (page_ == 0 && pageCount() > 0) {
        setPages(pages_);
        return;
    }
    relayout();
}

void PreviewWidget::setControlsVisible(bool visible)
{
    controls_->setVisible(visible);
}

int PreviewWidget::pageCount() const
{
    return pages_ ? pages_->pageCount() : 0;
}

void PreviewWidget::setPreviewPage(int page)
{
    const int count = pageCount();
    // The empty case is split off because std::clamp must not be given an upper bound below the
    // lower one.
    const int held = count == 0 ? 0 : std::clamp(page, 1, count);
    // Paging past either end stops here, without a new layout, scrolling or signal.
    if (held == page_) {
        return;
    }
    page_ = held;
    relayout();
    scroll_->verticalScrollBar()->setValue(0);
    Q_EMIT previewPageChanged(page_);
}

// Needs a source with at least one page; zoom() checks this before calling. A page 2100 units wide
// at 254 units per inch gives about 793.7 pixels on a 96 dpi screen.
QSizeF PreviewWidget::pageSizeAt100() const
{
    const Page page = pages_->pageFrame(std::clamp(page_, 1, pages_->pageCount()) - 1);
    return QSizeF(page.width, page.height) / page.unitsPerInch * logicalDpiX();
}

double PreviewWidget::pixelsPerUnit() const
{
    if (!pages_ || pages_->pageCount() == 0) {
        return zoom() / 100.0;
    }
    const Page page = pages_->pageFrame(std::clamp(page_, 1, pages_->pageCount()) - 1);
    // At 50 %, 96 dpi and 254 units per inch this is 0.5 * 96 / 254, about 0.189 pixels per unit.
    return zoom() / 100.0 * logicalDpiX() / page.unitsPerInch;
}

// Worked out anew at each call, so a fitting mode follows the current viewport, page and limits
// without any stored value to update.
double PreviewWidget::zoom() const
{
    if (mode_ == ZoomMode::Percent) {
        return percent_;
    }
    if (mode_ == ZoomMode::Thumbnails) {
        return std::max<double>(kThumbnailZoom, zoomMin_);
    }
    if (!pages_ || page_ == 0 || pages_->pageCount() == 0) {
        return 100;
    }
    const QSizeF page = pageSizeAt100();
    // Leaves out the gaps on both sides, which place() puts around the pages.
    const QSize area = scroll_->viewport()->size() - QSize(2 * kGap, 2 * kGap);
    double fit = 100;
    if (mode_ == ZoomMode::PageWidth) {
        fit = area.width() / page.width() * 100;
    } else if (mode_ == ZoomMode::TwoPages) {
        // The gap between the pages goes off as well, and both are taken to be as wide as the page
        // shown: with an area 812 wide and pages of 800, the width allows (812 - 12) / 1600, or 50
        // %.
        fit = std::min((area.width() - kGap) / (2 * page.width()), area.height() / page.height()) * 100;
    } else {
        fit = std::min(area.width() / page.width(), area.height() / page.height()) * 100;
    }
    // A viewport smaller than the gaps makes the fit negative; the lower limit then applies.
    return std::clamp(fit, static_cast<double>(zoomMin_), static_cast<double>(zoomMax_));
}

void PreviewWidget::setZoom(double percent)
{
    percent_ = std::clamp(percent, static_cast<double>(zoomMin_), static_cast<double>(zoomMax_));
    // Leaves any fitting mode, so later resizing no longer changes the zoom.
    mode_ = ZoomMode::Percent;
    relayout();
    Q_EMIT zoomChanged(percent_);
}

void PreviewWidget::setZoomMode(ZoomMode mode)
{
    if (mode == ZoomMode::Percent) {
        // Has to come before mode_ changes, because zoom() returns percent_ once the mode is
        // Percent. A page fitted at 63 % thus stays at 63 %.
        percent_ = zoom();
    }
    mode_ = mode;
    relayout();
    Q_EMIT zoomChanged(zoom());
}

void PreviewWidget::setZoomLimits(int smallest, int largest, int step)
{
    zoomMin_ = smallest;
    zoomMax_ = largest;
    zoomStep_ = step;
    relayout();
}

void PreviewWidget::relayout()
{
    // place() may correct page_ when the source has shrunk, so the controls are updated last and
    // show the corrected number.
    const QSize size = view_->place(pixelsPerUnit(), scroll_->viewport()->width());
    view_->resize(size.expandedTo(QSize(1, 1)));
    view_->update();
    updateControls();
}

void PreviewWidget::updateControls()
{
    const int count = pageCount();
    pageLabel_->setText(QStringLiteral("Seite %1 von %2").arg(page_).arg(count));
    // Without pages both numbers are 0, which disables all four paging buttons.
    first_->setEnabled(page_ > 1);
    previous_->setEnabled(page_ > 1);
    next_->setEnabled(page_ < count);
    last_->setEnabled(page_ < count);
    zoomMode_->setText(QString::number(std::lround(zoom())) + QStringLiteral(" %"));
}

void PreviewWidget::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event->key())) {
        QWidget::keyPressEvent(event);
    }
}

bool PreviewWidget::handleKey(int key)
{
    switch (key) {
    case Qt::Key_PageDown:
        setPreviewPage(page_ + 1);
        return true;
    case Qt::Key_PageUp:
        setPreviewPage(page_ - 1);
        return true;
    case Qt::Key_Home:
        setPreviewPage(1);
        return true;
    case Qt::Key_End:
        setPreviewPage(pageCount());
        return true;
    case Qt::Key_Plus:
        setZoom(zoom() + zoomStep_);
        return true;
    case Qt::Key_Minus:
        setZoom(zoom() - zoomStep_);
        return true;
    default:
        return false;
    }
}

bool PreviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A fixed percentage gives the same layout at any viewport size, so only the other modes are
    // laid out again. The event still goes on to the viewport.
    if (event->type() == QEvent::Resize && watched == scroll_->viewport() && mode_ != ZoomMode::Percent) {
        relayout();
    }
    // Returning true ends the key event here; keys that handleKey does not know go on to the
    // watched widget.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)->key())) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zv::print
