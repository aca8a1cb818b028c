#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace zv::banking
{

// "Druckvorschau": one local HTML file (the accompanying note of a SEPA file), shown as text, with
// "Drucken" (after the printer dialog, through the program's one print backend) and "Schließen".
// The view loads nothing besides the file itself (no pictures, style sheets or links from outside)
// and runs no script.
class frmPreview : public QDialog
{
  public:
    explicit frmPreview(QWidget* parent = nullptr);

    // Shows the file; a file that cannot be read shows a line that says so.
    void setFilename(const QString& pfad);
    QTextBrowser* WebBrowser1() const { return browser_; }
    QPushButton* cmdPrint() const { return cmdPrint_; }
    QPushButton* cmdExit() const { return cmdExit_; }
    void drucken();

  private:
    QTextBrowser* browser_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
};

} // namespace zv::banking
