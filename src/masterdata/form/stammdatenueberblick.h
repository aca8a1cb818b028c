#pragma once

#include <QDialog>
#include <QSize>
#include <QString>
#include <functional>

class QHBoxLayout;
class QPushButton;

namespace zv
{

struct MasterDataKind;

namespace ui
{
class BoundGrid;
}

// How one kind's overview ("Alle Lieferanten...", "Alle Mitarbeiter/Verkäufer...", "Alle
// Artikel...") looks: the kind whose table it lists, its names, the order of its rows, and its
// size (a size of none: maximised).
struct Ueberblicksart {
    const MasterDataKind* art = nullptr;
    QString objektname;
    QString titel;
    std::function<QString()> sortierung;
    QString zurueckName;             // the object name of "&Zurück"
    QSize groesse;                   // empty: the overview opens maximised
    bool dialogfarbe = false;        // the firm's dialog colour
    bool keineZeileGewaehlt = false; // the grid starts without a current row
};

// The overview of one kind of master data: every row of its table in a bound grid, read once at the
// first showing; a double click on a row hands that row's number back in Auswahl_Nummer, by the key
// field wherever its column was dragged, with Dialog_Ergebnis 1, and closes; "&Zurück" closes
// without a choice. A sort the database refuses leaves the grid empty.
class Stammdatenueberblick : public QDialog
{
    Q_OBJECT

  public:
    Stammdatenueberblick(Ueberblicksart art, QWidget* parent);

    ui::BoundGrid* sevgrid1() const { return grid_; }
    QPushButton* Command1() const { return zurueck_; }
    void Refresh_Grid();
    void Zeile_Gewaehlt(int row);

  protected:
    void showEvent(QShowEvent* event) override;
    // The row below the grid, for a kind's own controls before the hint.
    QHBoxLayout* untereZeile() const { return unten_; }
    // The column widths: the kind's overview widths, the columns past them as they are.
    virtual void richteSpaltenEin();
    // A double click on a row: by default the row is chosen (Zeile_Gewaehlt).
    virtual void doppelklick(int row);
    QString gewaehlteNummer(int row) const;

  private:
    Ueberblicksart art_;
    ui::BoundGrid* grid_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QHBoxLayout* unten_ = nullptr;
    bool geladen_ = false;
};

} // namespace zv
