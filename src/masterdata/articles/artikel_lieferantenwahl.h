#pragma once

#include "masterdata/form/beifeld.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QPushButton;
class QWidget;

namespace zv::artikel
{

// The supplier pickers of the article window: a button "..." beside each of the two supplier blocks,
// shown while an article is in hand, and the pick key in a block's supplier or number box. The
// supplier chosen goes into the number and name of the block the picker leaves chosen, and the focus
// to that block's order number. It is the window's child.
class Lieferantenwahl : public QObject, public Beifeld
{
  public:
    // `schreibe` writes a box of the window, `box` gives one.
    Lieferantenwahl(QWidget& fenster, std::function<void(int box, const QString& text)> schreibe,
                    std::function<QWidget*(int box)> box);

    // The buttons "LftAuswButton_0" and "_1", built on the pane of the blocks, and one of them.
    void baueKnoepfe(QWidget* seite);
    QPushButton* knopf(int block) const { return knoepfe_.at(std::size_t(block)); }
    // The pick key in a box: the picker of the block the box belongs to (other boxes none).
    void waehleZu(int box);
    // The buttons shown while an article is in hand (once they are built).
    void schalte(bool eingabe) override;

  private:
    void waehle(int block);

    QWidget& fenster_;
    std::function<void(int box, const QString& text)> schreibe_;
    std::function<QWidget*(int box)> box_;
    std::array<QPushButton*, 2> knoepfe_{};
};

} // namespace zv::artikel
