#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

// The picture of the paper SEPA transfer form (Überweisung/Zahlschein) as German banks print it:
// a light red form with white boxes of character cells, the printed captions above each box, the
// title, and the lines for date and signature. The window lays its 13 entry fields over the boxes.
namespace zv::gutschrift
{

class Zahlscheinbild : public QWidget
{
    Q_OBJECT
  public:
    explicit Zahlscheinbild(QWidget* parent = nullptr);

    // The white box of a form field on the picture.
    static QRect feldRechteck(int feld);
    // The place of the check mark beside a field's box (right of it).
    static QRect zeichenRechteck(int feld);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The pictures of the check marks: a green tick (correct), a red cross (wrong), a grey dash (no
// check method).
enum class Markenbild { Richtig, Falsch, KeinVerfahren };
QPixmap markenbild(Markenbild bild, int groesse = 18);

} // namespace zv::gutschrift
