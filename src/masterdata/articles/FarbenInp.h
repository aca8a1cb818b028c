#pragma once

#include "platform/ui/editing/record_editor.h"

class QLineEdit;

namespace zv
{

// "Farben eingeben": the colour names of Farben_Tabelle, one at a time in alphabetical order, on
// the record-editor shell without Edit. At most 20 colours are added; a saved colour starts the
// next new one at once. The same name may stand twice, a name of blanks is stored as typed.
class FarbenInp : public ui::RecordEditor
{
  public:
    explicit FarbenInp(QWidget* parent = nullptr);

    QLineEdit* sevText1() const { return text1_; }

  private:
    QLineEdit* text1_ = nullptr;
};

} // namespace zv
