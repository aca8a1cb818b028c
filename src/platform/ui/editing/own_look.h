#pragma once

namespace zv::ui
{

// A widget's own look, the style option it fills before it draws itself (the filling function is the
// widget's own to call; it is opened here for code that draws a part of the widget in its stead).
template <typename Option, typename Widget> Option ownLookOf(const Widget& widget)
{
    struct Opened : Widget {
        using Widget::initStyleOption;
    };
    constexpr auto initStyleOption = &Opened::initStyleOption;
    Option option;
    (widget.*initStyleOption)(&option);
    return option;
}

} // namespace zv::ui
