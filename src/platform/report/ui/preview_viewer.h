#pragma once

#include "platform/report/preview_file.h"

#include <QDialog>
#include <QHash>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;

namespace zv::print
{
class PreviewWidget;
}

namespace zv::report
{

class OutputSink;

// Shows a preview file (".LL") in the print backend's preview: paging, zoom, printing and saving as PDF.
class PreviewViewer : public QWidget
{
    Q_OBJECT
  public:
    // Ids of the toolbar buttons, for setButtonState.
    enum Button {
        FirstPage = 101,
        PreviousPage,
        NextPage,
        LastPage,
        ZoomIn,
        ZoomOut,
        FitWidth,
        Print = 110,
        SaveAs = 115,
        Close = 116
    };

    explicit PreviewViewer(QWidget* parent = nullptr);
    ~PreviewViewer() override;
    // The file shown; the empty text empties the viewer. A file that cannot be read shows its message.
    void setFile(const QString& path);
    // Empties the viewer as setFile with the empty text does, but quickly: the pages shown until now
    // are freed when the next file is set, not while a window waits for the viewer to be emptied.
    void clear();
    QString file() const { return file_; }
    int pageCount() const { return int(document_.pages.size()); }
    int currentPage() const; // 1-based; 0 when empty
    void setCurrentPage(int page);
    // The zoom as a factor of the page's real size (1: 100 %).
    double zoom() const;
    void setZoom(double zoom);
    // A button's state: -1 hidden, 0 disabled, 1 enabled.
    void setButtonState(int id, int state);
    QString message() const;

  Q_SIGNALS:
    // A toolbar button was pressed (its id).
    void buttonPressed(int id);
    // The close button was pressed.
    void closeRequested();

  private:
    class FilePages;
    void showPage();
    void printPages();
    void saveAsPdf();
    // Sends every page to an output; a failure is shown.
    void writeTo(OutputSink& sink);

    QString file_;
    PreviewDocument document_;
    PreviewDocument shownBefore_; // emptied by clear(), freed at the next setFile
    std::unique_ptr<FilePages> pages_;
    QHash<int, QAction*> buttons_;
    QLabel* pageText_;
    QLabel* messageText_;
    print::PreviewWidget* preview_;
};

// The viewer in a window of its own.
class PreviewDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit PreviewDialog(QWidget* parent = nullptr, const QString& title = QStringLiteral("Vorschau"));
    PreviewViewer* viewer() const { return viewer_; }

  private:
    PreviewViewer* viewer_;
};

} // namespace zv::report
