#pragma once

namespace zv
{

// A group of a record window's widgets beside its boxes with rules of its own (a picture, a stock
// movement, a picker): the record form empties it with the boxes and switches it with them when the
// mode changes.
class Beifeld
{
  public:
    // Emptied with the boxes (no record shown, or a new one begun).
    virtual void leere() {}
    // Switched with the boxes: open while a record is in hand.
    virtual void schalte(bool eingabe) = 0;

  protected:
    ~Beifeld() = default; // owned as the widget it is, never through this
};

} // namespace zv
