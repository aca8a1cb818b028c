#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace zv
{

// The town picker "Bitte einen Ort auswählen...": lists the towns of the postal code Auswahl_Plz in
// the country Auswahl_Land from the postal-code database, the first one selected. "Ü&bernehmen"
// (Command1), a double-click or Enter in the list sets Auswahl_Ort to the selected town and closes;
// "&Abbrechen" (Command2) closes and leaves Auswahl_Ort unchanged.
class OrtAusw : public QDialog
{
    Q_OBJECT
  public:
    explicit OrtAusw(QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void fuelleListe();
    void waehleOrt();
};

} // namespace zv
