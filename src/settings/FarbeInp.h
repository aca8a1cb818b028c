#pragma once

#include "settings/colour_settings.h"

#include <QDialog>
#include <array>

class QFrame;
class QLineEdit;

namespace zv
{

// "Geben Sie die Farbmischung ein": red, green and blue of the main-window and the dialog colour,
// with previews and defaults; Save writes "farbe.cnf" and sets the colour globals.
class FarbeInp : public QDialog
{
  public:
    explicit FarbeInp(QWidget* parent = nullptr);

    QLineEdit* text(int i) const { return text1_.at(std::size_t(i)); }
    QFrame* vorschau(int panel) const { return panel == 0 ? picture1_ : picture2_; }
    bool gespeichert() const { return gespeichert_; }

    void Vorschau(int panel); // 0 main window (boxes 0 to 2), 1 dialogs (boxes 3 to 5)
    void Standard(int panel);
    void Speichern();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Farbteile boxen() const;
    void faerbe(int panel, const QColor& farbe);

    std::array<QLineEdit*, 6> text1_{};
    QFrame* picture1_ = nullptr;
    QFrame* picture2_ = nullptr;
    bool gespeichert_ = false;
};

} // namespace zv
