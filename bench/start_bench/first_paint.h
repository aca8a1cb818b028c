#pragma once

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>

// What the programs that start_bench starts have in common: they report when their main window
// has first been drawn, and end there.
namespace zv::bench
{

// The plain boxes a window shows: its visible line edits (also those inside combo boxes).
inline int plainBoxes(const QWidget& window)
{
    int boxes = 0;
    for (const QLineEdit* box : window.findChildren<QLineEdit*>())
        boxes += box->isVisibleTo(&window) ? 1 : 0;
    return boxes;
}

// Watches every event of the application until a widget of the window with the object name
// `window` is painted; once that drawing of the window is over, prints "SHOWN " and the text of
// `report` and ends the process at once: nothing after the first showing is measured.
class FirstPaint : public QObject
{
  public:
    FirstPaint(QString window, std::function<QString()> report)
        : window_(std::move(window)), report_(std::move(report))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (seen_ || event->type() != QEvent::Paint)
            return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window()->objectName() == window_) {
            seen_ = true;
            // Queued: runs when the whole window is drawn and put on the screen.
            QTimer::singleShot(0, this, [this] {
                std::printf("SHOWN %s\n", report_().toUtf8().constData());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

  private:
    QString window_;
    std::function<QString()> report_;
    bool seen_ = false;
};

} // namespace zv::bench
