#pragma once

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace zv
{

// The backup dialog at exit: "Wo soll eine Sicherungskopie der Daten gespeichert werden ?". It
// copies the firm database named in Uebergabe_Text into the folder that the user picks (drive,
// folder list or typed path), remembers that folder in "spfad.cnf" and then ends the program.
class PfadForm2 : public QDialog
{
    Q_OBJECT
  public:
    explicit PfadForm2(QWidget* parent = nullptr);

    QComboBox* Drive1 = nullptr; // the mounted drives
    QTreeView* Dir1 = nullptr;   // the folders of the chosen drive
    QLineEdit* Text1 = nullptr;  // "Pfad:"
    QLabel* Label1 = nullptr;
    QPushButton* SaveButton = nullptr;   // "&Speichern"
    QPushButton* CancelButton = nullptr; // "&Abbrechen"

  private:
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change(const QModelIndex& ordner);
    void SaveButton_Click();

    QFileSystemModel* ordnerModell_ = nullptr;
};

} // namespace zv
