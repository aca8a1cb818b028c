#pragma once

class QWidget;

namespace zv
{

// Places a dialog in the middle of its screen horizontally; vertically its top edge lies at the free
// height (screen height minus window height) divided by `vertikalerTeiler`: 2 centres it, 3 puts it
// at one third.
void Dialog_Platzieren(QWidget* fenster, int vertikalerTeiler = 2);

} // namespace zv
