#pragma once

#include "masterdata/form/beifeld.h"

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace zv::artikel
{

// The stock movement of an article in its window: "Zugang/Abgang", a signed quantity typed while an
// article is in hand, and the new stock it makes from the current stock, which the save stores. The
// current stock itself is never typed: a click on its box while entering says where a stock is
// entered. Its two boxes are children of the window; it is the window's child too.
class Bestandsbewegung : public QObject, public Beifeld
{
  public:
    // `inHand`: whether an article is in hand; `bestandsbox`: the box of the current stock, whose
    // text the movement counts from and whose clicks are watched.
    Bestandsbewegung(QWidget& fenster, std::function<bool()> inHand, QLineEdit* bestandsbox);

    QLineEdit* bewegung() const { return bewegung_; }
    QLineEdit* neuerBestandBox() const { return neuerBestand_; }
    QString neuerBestand() const;

    // Both boxes emptied without arithmetic (an article shown or none).
    void leere() override;
    // The movement open while an article is in hand; the new stock is only shown.
    void schalte(bool eingabe) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void geaendert();

    std::function<bool()> inHand_;
    QLineEdit* bewegung_;
    QLineEdit* neuerBestand_;
    QLineEdit* bestandsbox_;
    bool leert_ = false; // emptied while shown: no arithmetic
};

} // namespace zv::artikel
