#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace zv
{

// "Textbaustein auswählen": the text modules in alphabetical order; the chosen one goes to
// Auswahl_Baustein with Dialog_Ergebnis 1, cancelling gives Dialog_Ergebnis 0. The result flag is
// cleared when the picker opens, so closing it by its frame hands back no choice.
class BausteinAusw : public QDialog
{
  public:
    explicit BausteinAusw(QWidget* parent = nullptr);

    QTableWidget* grid() const { return grid_; }
    void Uebernehmen();
    void Abbrechen();

  private:
    void fuellen();
    QTableWidget* grid_ = nullptr;
};

} // namespace zv
