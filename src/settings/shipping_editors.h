#pragma once

#include "platform/ui/editing/record_editor.h"

// The twin editors of the numbered shipping kinds and delivery terms: a unique number of at most
// two digits and a text, browsed by number.
namespace zv
{

class NummerTextEditor : public ui::RecordEditor
{
  protected:
    struct Definition {
        QString caption;
        QString table;
        QString index;
        QString textCaption;
        int textLength = 0;
        QString hint;
    };
    NummerTextEditor(const Definition& definition, QWidget* parent);
};

// "Versandarten eingeben": Versandart_Tabelle.
class Versandart : public NummerTextEditor
{
  public:
    explicit Versandart(QWidget* parent = nullptr);
};

// "Lieferbedingunngen eingeben": Lieferbed_Tabelle.
class Lieferbed : public NummerTextEditor
{
  public:
    explicit Lieferbed(QWidget* parent = nullptr);
};

} // namespace zv
