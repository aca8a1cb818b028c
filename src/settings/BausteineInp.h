#pragma once

#include "platform/ui/editing/record_editor.h"

class QPlainTextEdit;

namespace zv
{

// "Textbausteine": the text modules of Bausteine_Tabelle in stored order, one at a time; after a
// new text module is saved the window stays in add mode for the next one.
class BausteineInp : public ui::RecordEditor
{
  public:
    explicit BausteineInp(QWidget* parent = nullptr);
    QPlainTextEdit* textbaustein() const;
};

} // namespace zv
