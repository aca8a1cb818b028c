#pragma once

#include "masterdata/articles/ArtikelAuswahlBasis.h"

class QCheckBox;

namespace zv
{

// "Artikel auswählen (wenn Sie auf einen Artikel doppelklicken wird dieser übernommen)": the article
// picker of the report "Kunden eines Artikels". All articles ordered by Bezeichnung, those of a
// group, a subgroup or both, or those found by the search; the tick box pins number and
// description at the left of the grid.
//
// Entry: the opener empties Auswahl_Artikel and runs
//     ArtikelAusw2 picker(parent);
//     ui::execModal(picker);
//
// Hand-over, read after the window has closed: a non-empty Auswahl_Artikel is the Bestellnummer of
// the chosen article (a double click chooses it and closes; a row click records it). Cancel and
// closing by the frame empty it. Dialog_Ergebnis is left alone.
class ArtikelAusw2 : public ArtikelAuswahlBasis
{
    Q_OBJECT

  public:
    explicit ArtikelAusw2(QWidget* parent = nullptr);

    QCheckBox* Check1() const { return check1_; }

  protected:
    std::vector<int> spaltenbreiten() const override;
    void spaltenEinrichten(std::span<const int> breiten) override;
    void zeileGeklickt(int zeile) override;
    void zeileDoppelgeklickt(int zeile) override;

  private:
    void festeSpalten(bool an);

    QCheckBox* check1_ = nullptr;
};

} // namespace zv
