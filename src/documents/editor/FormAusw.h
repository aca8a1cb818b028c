#pragma once

#include "platform/ui/editing/record_editor.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zv
{

// "Formulare-Voreinstellungen": the layout files of Formular_Tabelle (customer documents) or of
// Lft_Formular_Tabelle (supplier orders) per form type, with copies. A file name is stored only as a
// bare name of a file in the program folder.
class FormAusw : public ui::RecordEditor
{
  public:
    enum class Vorgaben { Dokumente, Lieferantenbestellungen };

    explicit FormAusw(QWidget* parent = nullptr, Vorgaben vorgaben = Vorgaben::Dokumente);

    QComboBox* formulartyp() const;
    QLineEdit* text(int n) const;
    QPushButton* AuswButton = nullptr;

  protected:
    std::optional<record::Refusal> checkFields() override;
    void prepareNewRow() override;

  private:
    void waehleDatei();

    Vorgaben vorgaben_;
};

} // namespace zv
