#pragma once

#include "platform/print/page_source.h"

#include <QWidget>

class QKeyEvent;
class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;

namespace zv::print
{

class PageView;

// The preview of pages: one page (or two side by side, or all as thumbnails) with buttons and
// keys for paging (Page Down/Up, Home, End) and zoom (+/-, and the zoom choices "Ganze &Seite",
// "Seite &Breite", "&Zwei Seiten", "Thumb&nail" in the zoom button's menu and the page's context
// menu). Pages are painted by the print backend's painter, as print and PDF are.
class PreviewWidget : public QWidget
{
    Q_OBJECT
  public:
    enum class ZoomMode { WholePage, PageWidth, TwoPages, Thumbnails, Percent };

    explicit PreviewWidget(QWidget* parent = nullptr);
    ~PreviewWidget() override;

    // Shows the pages from the first one; call again after they changed (nullptr: none).
    // The source must outlive the widget or be replaced first.
    void setPages(PageSource* pages);
    // The source has grown by pages at its end (a document still being drawn): the page shown
    // stays, the new pages can be paged to.
    void pagesAdded();

    // Whether the widget shows its own buttons for paging and zoom (a window with its own toolbar
    // hides them).
    void setControlsVisible(bool visible);

    int pageCount() const;
    // The page shown, counted from 1 (0 without pages); set values are held to the first and last page.
    int previewPage() const { return page_; }
    void setPreviewPage(int page);

    // The zoom in percent of the page's real size; in the fitting modes the zoom that the fit gives.
    // Setting a zoom holds it between the smallest and the largest zoom and shows it as it is.
    double zoom() const;
    void setZoom(double percent);
    ZoomMode zoomMode() const { return mode_; }
    void setZoomMode(ZoomMode mode);
    int zoomMin() const { return zoomMin_; }
    int zoomMax() const { return zoomMax_; }
    int zoomStep() const { return zoomStep_; }
    void setZoomLimits(int smallest, int largest, int step);

    // The four zoom choices, "|" between them (the "&" marks their keys in the menus).
    static QString zoomChoices()
    {
        return QStringLiteral("Ganze &Seite|Seite &Breite|&Zwei Seiten|Thumb&nail");
    }

  Q_SIGNALS:
    void previewPageChanged(int page);
    void zoomChanged(double percent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class PageView;
    bool handleKey(int key);
    void relayout();
    void updateControls();
    // Device pixels per page unit at the zoom in force.
    double pixelsPerUnit() const;
    // The size of the page shown (or of the first page) in pixels at 100 %.
    QSizeF pageSizeAt100() const;
    QMenu* buildZoomMenu(QWidget* parent);

    PageSource* pages_ = nullptr;
    QWidget* controls_ = nullptr;
    int page_ = 0;
    ZoomMode mode_ = ZoomMode::WholePage;
    double percent_ = 100;
    int zoomMin_ = 10;
    int zoomMax_ = 400;
    int zoomStep_ = 25;

    QScrollArea* scroll_ = nullptr;
    PageView* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QToolButton* first_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* last_ = nullptr;
    QToolButton* zoomOut_ = nullptr;
    QToolButton* zoomIn_ = nullptr;
    QToolButton* zoomMode_ = nullptr;
};

} // namespace zv::print
