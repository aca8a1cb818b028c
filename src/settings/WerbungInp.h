#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace zv
{

// "Werbetext eingeben": the advertising text printed on every document.
class WerbungInp : public QDialog
{
  public:
    explicit WerbungInp(QWidget* parent = nullptr);
    QPlainTextEdit* text() const { return text1_; }
    void Speichern();

  private:
    QPlainTextEdit* text1_ = nullptr;
};

} // namespace zv
