#pragma once

#include "platform/ui/record_editor.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zv
{

// "Formulare-Voreinstellungen": the layout files of Formular_Tabelle per form type, with copies.
// A file name is stored only as a bare name of a file in the program folder.
class FormAusw : public ui::RecordEditor
{
  public:
    explicit FormAusw(QWidget* parent = nullptr);

    QComboBox* formulartyp() const;
    QLineEdit* text(int n) const;
    QPushButton* AuswButton = nullptr;

  protected:
    bool checkFields() override;
    void prepareNewRow() override;

  private:
    void waehleDatei();
};

} // namespace zv
