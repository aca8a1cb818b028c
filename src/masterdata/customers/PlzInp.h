#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace zv
{

// "Postleitzahl hinzufügen": appends one postal code with its country and town to Plz_Tabelle of
// the postal-code database, one entry after another.
class PlzInp : public QDialog
{
    Q_OBJECT

  public:
    explicit PlzInp(QWidget* parent = nullptr);

    QLineEdit* Text1(int i) const { return text1_.at(std::size_t(i)); }
    QPushButton* AddButton() const { return addButton_; }
    QPushButton* EndButton() const { return endButton_; }
    void Hinzufuegen();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::array<QLineEdit*, 3> text1_{};
    QPushButton* addButton_ = nullptr;
    QPushButton* endButton_ = nullptr;
};

} // namespace zv
