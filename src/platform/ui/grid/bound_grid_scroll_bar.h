#pragma once

#include <QEvent>

class QScrollBar;

// A bound grid's scroll bars are drawn from pictures kept for their looks (see
// bound_grid_picture.h), while no part of the bar is hovered or pressed: a bar the pointer has been
// over is drawn by the style from then on.
namespace zv::ui
{

// Handles an event of a grid's scroll bar: draws it for a paint event from the kept picture (true:
// drawn, the bar draws nothing more) and notes that the pointer has been over it.
bool paintScrollBarFromPicture(QScrollBar& bar, QEvent::Type event);

} // namespace zv::ui
