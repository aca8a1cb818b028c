#pragma once

#include <QLineEdit>

class QInputMethodEvent;

namespace zv
{

// The quick search's box of a record window: a line edit that can tell of its cursor early.
class Suchbox : public QLineEdit
{
  public:
    using QLineEdit::QLineEdit;

    // A line edit tells of its cursor's move to the end of a new text only after it told of the
    // text; a window drawn in between (a search's result, while the hourglass shows) draws the box
    // once more afterwards. Called while the box tells of its text, this tells of the cursor at
    // once, so that the box is drawn with the window. A selection and a text being composed by an
    // input method are left as they are (the box then tells of its cursor afterwards, as always).
    void meldeCursorGleich();

  protected:
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    bool nimmtEingabemethode_ = false; // inside an input method's event
};

} // namespace zv
