#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <span>

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

namespace zv::ui
{
class BoundGrid;
}

namespace zv
{

// What the three article pickers share: the grid over all fields of Artikel_Tabelle (column c shows
// field c), the group list and, where the picker has one, the subgroup list, the search in
// description and addition, and the first activation that fills the grid. Each list command
// replaces the grid's condition whole and fills the grid again.
class ArtikelAuswahlBasis : public QDialog
{
    Q_OBJECT

  public:
    ~ArtikelAuswahlBasis() override;

    QListWidget* ArtGruppeList() const { return artGruppeList_; }
    QListWidget* UnterGruppeList() const { return unterGruppeList_; }
    QLineEdit* Text2() const { return text2_; }
    QPushButton* SeekButton() const { return seekButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    ui::BoundGrid* sevgrid1() const { return grid_; }
    // The condition of the list shown (empty: all articles).
    const QString& Grid_SQL() const { return gridSql_; }

    void RefreshGrid();
    void Suche_Artikel();

  protected:
    struct Art {
        QString titel;
        bool alleArtikelEintrag = true; // "Alle Artikel" heads the group list
        bool unterGruppen = true;       // the picker has the subgroup list
        bool suchtaste = true;          // F2 in the search box searches
    };
    ArtikelAuswahlBasis(Art art, QWidget* parent);

    // Reads the lists and the captions; the order of the lists is `sortierung`.
    void laden(const QString& sortierung);
    // The picker as built, for its next opening: the lists, the search box and the grid empty, no
    // box focused, at its first size; the grid is filled again at the next activation.
    void beginneNeu();
    void setzeFilter(const QString& filter); // replaces the condition and fills the grid
    void setzeStartfilter(const QString& filter) { gridSql_ = filter; } // filled at the first activation
    // Widths in twips of the fields 0 to 15 (0 hides); every later field is hidden. The free
    // captions and "Bestand" head their columns.
    void richteSpaltenEin(std::span<const int> breiten);
    // The columns with the twelve widths of Artikel_Spalten_Tabelle, stock 1100 and minimum stock 1500.
    void richteEinstellbareSpaltenEin(const std::array<int, 12>& spaltenbreite);
    QString zelle(int zeile, int position) const;
    int ersteMarkierteZeile() const; // -1 when no row is selected

    // The place for the picker's own controls beside the grid, and its buttons' row.
    QVBoxLayout* seitenleiste() const { return seitenleiste_; }
    QHBoxLayout* knopfleiste() const { return knopfleiste_; }

    // Hooks.
    virtual void spaltenEinrichten() = 0;
    virtual void ersteAktivierung(); // default: fills the grid
    virtual void nachListenwahl() {} // a group or subgroup was chosen
    virtual void nachSuche() {}      // the search has filled the grid
    virtual void zeileGeklickt(int /*zeile*/) {}
    virtual void zeileDoppelgeklickt(int /*zeile*/) {}
    virtual void abbrechen(); // cancel button and the frame: nothing chosen

    void showEvent(QShowEvent* event) override;
    void reject() override; // also closing by the frame: a cancel
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void gruppeGewaehlt();
    void unterGruppeGewaehlt();
    QString gewaehlteGruppe() const; // the group chosen, "" for none or "Alle Artikel"

    Art art_;
    QString sortierung_;
    QString gridSql_;
    int aktivierungen_ = 0;
    QListWidget* artGruppeList_ = nullptr;
    QListWidget* unterGruppeList_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QPushButton* seekButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    ui::BoundGrid* grid_ = nullptr;
    QVBoxLayout* seitenleiste_ = nullptr;
    QHBoxLayout* knopfleiste_ = nullptr;
};

} // namespace zv
