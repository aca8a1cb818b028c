#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace zv::report
{

// The box shown while a print runs: a text, a bar and a button that aborts the print.
class ProgressBox : public QDialog
{
    Q_OBJECT
  public:
    ProgressBox(QWidget* parent, const QString& title);
    void setText(const QString& text);
    void setPercent(int percent);
    bool cancelled() const { return cancelled_; }

  protected:
    void reject() override;

  private:
    QLabel* text_;
    QProgressBar* bar_;
    bool cancelled_ = false;
};

} // namespace zv::report
