#pragma once

#include "masterdata/prints/layout_vorgaben.h"
#include "platform/ui/editing/record_editor.h"

class QLineEdit;
class QPushButton;

namespace zv
{

// The editor of one table of layout presets: a description (30 characters) and a layout file of the
// program folder, which "..." picks through the report engine's project-file dialog while a preset
// is added or changed. The file is stored by its bare name, in the path field and beside it for the
// print dialogs' lists; whether it exists is not checked on saving.
class Vorgabeneditor : public ui::RecordEditor
{
  public:
    explicit Vorgabeneditor(const Vorgabenart& art, QWidget* parent = nullptr);

    QLineEdit* text(int n) const;
    QPushButton* AuswButton = nullptr;

  protected:
    std::optional<record::Refusal> checkFields() override;
    void copyFieldsToRow(db::Recordset& row) override;
    void setFieldsEnabled(bool enabled) override;

  private:
    void waehleDatei();

    const Vorgabenart& art_;
};

} // namespace zv
