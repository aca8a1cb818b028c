#pragma once

#include <initializer_list>

class QWidget;

namespace zv::ui
{

// Controls that a mode hides keep their room while hidden, so that the rest of the layout stays
// where it is (no box moves under the user's hands when an entry starts or ends).
void keepRoomWhenHidden(std::initializer_list<QWidget*> widgets);

} // namespace zv::ui
