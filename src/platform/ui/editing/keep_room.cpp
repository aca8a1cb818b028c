#include "platform/ui/editing/keep_room.h"

#include <QSizePolicy>
#include <QWidget>

namespace zv::ui
{

void keepRoomWhenHidden(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets) {
        if (!widget)
            continue;
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
    }
}

} // namespace zv::ui
