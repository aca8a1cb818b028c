#pragma once

#include "platform/ui/editing/record_editor.h"

// The twin editors of the payment ways and payment terms: lists of at most 20 texts, browsed in
// ascending order of their text; an entry is added or deleted, never changed.
namespace zv
{

class TextListenEditor : public ui::RecordEditor
{
  protected:
    struct Definition {
        QString caption;
        QString table;
        QString index;
        QString fieldCaption;
        int length = 0;
        QString hint;
        bool fieldLastInTabOrder = false;
    };
    TextListenEditor(const Definition& definition, QWidget* parent);
};

// "Zahlungswege eingeben": Zahlungsweg_Tabelle.
class Zahlungsweg : public TextListenEditor
{
  public:
    explicit Zahlungsweg(QWidget* parent = nullptr);
};

// "Zahlungsbedingungen eingeben": Zahlbed_Tabelle.
class Zahlungsbed : public TextListenEditor
{
  public:
    explicit Zahlungsbed(QWidget* parent = nullptr);
};

} // namespace zv
