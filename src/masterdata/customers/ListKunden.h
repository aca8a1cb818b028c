#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace zv
{

namespace ui
{
class BoundGrid;
enum class GridExportFormat;
} // namespace ui

// The customer overview "Ausgewählte Adressen...": every customer in a bound grid in name order,
// a search by name, frozen name columns, the column layout in "grid1.cnf" and the export to text,
// XML and Excel files. A double click hands the customer number back in Auswahl_Nummer with
// Dialog_Ergebnis 1.
class ListKunden : public QDialog
{
    Q_OBJECT

  public:
    explicit ListKunden(QWidget* parent = nullptr);

    ui::BoundGrid* sevgrid1() const { return grid_; }
    QLineEdit* txtSearch() const { return txtSearch_; }
    QPushButton* cmdNext() const { return cmdNext_; }
    QCheckBox* Check1() const { return check1_; }
    QPushButton* cmdSaveColWidth() const { return cmdSaveColWidth_; }
    QPushButton* cmdExport() const { return cmdExport_; }
    QPushButton* cmdSchliessen() const { return cmdSchliessen_; }

    // The export of the menu items "ASCII-Export" ("txt"), "XML-Export" ("xml"), "Excel-Export" ("xlsx").
    void Exportieren(const QString& art);
    // The file to write for a kind, or "" when the user cancelled: the chosen path with the kind's
    // extension in place of whatever was typed.
    QString Verzeichnis_Auswaehlen(const QString& art);
    void Spaltenbreiten_Speichern();
    void Zeile_Gewaehlt(int row);

  private:
    void laden();
    void fixieren(bool an);

    ui::BoundGrid* grid_ = nullptr;
    QLineEdit* txtSearch_ = nullptr;
    QPushButton* cmdNext_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* cmdSaveColWidth_ = nullptr;
    QPushButton* cmdExport_ = nullptr;
    QPushButton* cmdSchliessen_ = nullptr;
};

} // namespace zv
