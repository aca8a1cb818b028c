#pragma once

#include <QIcon>
#include <QStyle>

namespace zv::ui
{

// The application style's standard picture, read from its file once per style and kept for every
// later window (a toolbar asks for the same pictures each time it is built).
QIcon standardIcon(QStyle::StandardPixmap picture);

} // namespace zv::ui
