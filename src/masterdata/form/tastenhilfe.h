#pragma once

#include "platform/ui/editing/command_table.h"

class QWidget;

namespace zv
{

// Shows a record window's keyboard help in the program's keyboard overview (modal, errors trapped).
void zeigeTastenhilfe(QWidget* parent, const ui::KeyboardHelp& hilfe);

} // namespace zv
