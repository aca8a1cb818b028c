#pragma once

#include <QDialog>
#include <QPoint>
#include <optional>

class QCheckBox;
class QPushButton;

namespace zv
{

// The about box: a window without title bar, cut to a rounded rectangle and dragged with the left
// mouse button by its body. It names the product and its version and offers to show itself at the
// next starts; OK stores that choice in "Copyright.cnf", closing it otherwise stores nothing.
class Copyright : public QDialog
{
    Q_OBJECT
  public:
    explicit Copyright(QWidget* parent = nullptr);

    QCheckBox* Check1 = nullptr; // "Fenster beim Programmstart anzeigen", ticked when the window opens
    QPushButton* OKButton = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void OKButton_Click();

    std::optional<QPoint> griff_; // where the body was grabbed, relative to the window
};

} // namespace zv
