#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv
{

// "Suchen nach...": an article number or an article description. "&Suchen" sets Dialog_Ergebnis to
// 1 with the number or 2 with the description; "&Abbrechen" changes nothing (openers clear
// Dialog_Ergebnis first).
class SeekAusw2 : public QDialog
{
    Q_OBJECT

  public:
    explicit SeekAusw2(QWidget* parent = nullptr);

    QRadioButton* Option1(int i) const { return option1_.at(std::size_t(i)); }
    QLineEdit* Text1(int i) const { return text1_.at(std::size_t(i)); }
    QPushButton* SeekButton() const { return seekButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    const QString& Artikelnummer() const { return artikelnummer_; }
    const QString& Bezeichnung() const { return bezeichnung_; }

  private:
    void waehle(int i);

    std::array<QRadioButton*, 2> option1_{};
    std::array<QLineEdit*, 2> text1_{};
    QPushButton* seekButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QString artikelnummer_;
    QString bezeichnung_;
};

} // namespace zv
