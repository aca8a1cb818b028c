#pragma once

#include "masterdata/layout_vorgaben.h"
#include "platform/ui/record_editor.h"

class QLineEdit;
class QPushButton;

namespace zv
{

// The editor of one table of layout presets: a description (30 characters) and the full path of a
// layout file, which "..." picks through the report engine's project-file dialog while a preset is
// added or changed. The file name part of the path is stored beside it for the print dialogs' lists.
// Nothing checks the file on saving.
class Vorgabeneditor : public ui::RecordEditor
{
  public:
    explicit Vorgabeneditor(const Vorgabenart& art, QWidget* parent = nullptr);

    QLineEdit* text(int n) const;
    QPushButton* AuswButton = nullptr;

  protected:
    void copyFieldsToRow(db::Recordset& row) override;
    void setFieldsEnabled(bool enabled) override;

  private:
    void waehleDatei();

    const Vorgabenart& art_;
};

} // namespace zv
