#pragma once

#include "masterdata/articles/ArtikelAuswahlBasis.h"

#include <array>

class QGroupBox;
class QRadioButton;

namespace zv
{

// "Artikel auswählen": the article picker of the supplier-order editor. It lists at first the
// articles of the order's supplier, on demand all articles, those of a group or those found by the
// search, always ordered by Bezeichnung; a row click shows the article's two supplier blocks.
//
// Entry: the opener sets Akt_Kundennummer to the order's supplier number, empties
// Auswahl_Bestellnummer, Auswahl_Artikel and Auswahl_Preis, and runs
//     Lft_ArtikelAusw picker(parent);
//     ui::execModal(picker);
//
// Hand-over, read after the window has closed: Auswahl_Artikel is the supplier's own order number
// from the block whose "Ü&bernehmen" was pressed (Bestell_Nr1 or Bestell_Nr2 as the block shows it,
// trimmed), empty after cancel or closing by the frame; Auswahl_Bestellnummer is the Bestellnummer
// of the row last clicked (also after a cancel). Dialog_Ergebnis is left alone.
class Lft_ArtikelAusw : public ArtikelAuswahlBasis
{
    Q_OBJECT

  public:
    explicit Lft_ArtikelAusw(QWidget* parent = nullptr);

    QRadioButton* Option1() const { return option1_; } // "Alle Artikel"
    QRadioButton* Option2() const { return option2_; } // "Artikel ausgewählter Lieferant"
    QLineEdit* Text1(int i) const { return text1_.at(std::size_t(i)); }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }

  protected:
    std::vector<int> spaltenbreiten() const override;
    void ersteAktivierung() override;
    void nachListenwahl() override;
    void nachSuche() override;
    void zeileGeklickt(int zeile) override;

  private:
    void leereOptionen();
    void waehle(int block);

    std::array<int, 12> spaltenbreite_{};
    QRadioButton* option1_ = nullptr;
    QRadioButton* option2_ = nullptr;
    std::array<QLineEdit*, 10> text1_{};
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

} // namespace zv
