#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zv
{

// The country-code dialog of the postal-region charts: the country typed (capitals, at most five
// characters) goes to Auswahl_Land with "&Weiter"; closed any other way, Auswahl_Land stays empty.
class LandAusw : public QDialog
{
    Q_OBJECT

  public:
    explicit LandAusw(QWidget* parent = nullptr);

    QLineEdit* Text1() const { return text1_; }
    QPushButton* EndButton() const { return endButton_; }

  private:
    QLineEdit* text1_ = nullptr;
    QPushButton* endButton_ = nullptr;
};

} // namespace zv
