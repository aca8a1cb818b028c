#pragma once

#include "masterdata/articles/ArtikelAuswahlBasis.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace zv
{

// "Artikel auswählen (Wenn Sie auf einen Datensatz doppelklicken wird dieser übernommen)": the
// article picker of the customer-document editor.
//
// Entry: the opener empties Auswahl_Artikel and Auswahl_Preis, sets Kunden_Preisgruppe to the
// customer's price group, and runs
//     ArtikelAusw picker(articleNumberFieldText, descriptionFieldText, parent);
//     ui::execModal(picker);
// or, with the picker kept from one opening to the next,
//     ArtikelAusw& picker = ArtikelAusw::zurWahl(articleNumberFieldText, descriptionFieldText, parent);
//     ui::execModal(picker);
//     picker.nachWahl();
// with the texts of its article-number and description fields: the list starts with the articles
// whose number begins with the trimmed number text (at most six characters), else whose description
// begins with the trimmed description text, else with all articles, in the order Sortfolge_Artikel
// (read again from "ASort.cnf").
//
// Hand-over, read after the window has closed: a non-empty Auswahl_Artikel is the Bestellnummer of
// the chosen article (written at every row click, by a double click and by "Ü&bernehmen"); a
// non-empty Auswahl_Preis is the fixed price chosen on the panel "Mengenunabhängige Preise" for an
// article without quantity steps in the customer's price group (the stored text of Preis<k>_<g>,
// unchanged). Cancel and closing by the frame empty Auswahl_Artikel. Dialog_Ergebnis is left alone.
class ArtikelAusw : public ArtikelAuswahlBasis
{
    Q_OBJECT

  public:
    ArtikelAusw(const QString& nummerFeld, const QString& bezeichnungFeld, QWidget* parent = nullptr);

    // The picker kept for the documents: built at the first opening, and at every later one started
    // afresh over `parent`, as a picker built anew starts (its lists and captions read again).
    static ArtikelAusw& zurWahl(const QString& nummerFeld, const QString& bezeichnungFeld, QWidget* parent);
    // After an opening of the kept picker: the grid lets go of the firm's rows (the firm may be
    // closed before the next opening) and the picker of its parent.
    void nachWahl();

    QGroupBox* Frame1() const { return frame1_; }
    QRadioButton* Option1(int i) const { return option1_.at(std::size_t(i)); }
    QRadioButton* Option2(int i) const { return option2_.at(std::size_t(i)); }
    QLineEdit* Text1(int i) const { return text1_.at(std::size_t(i)); }
    QPushButton* Command1() const { return command1_; }
    QPushButton* Command2() const { return command2_; }
    QPushButton* Command3() const { return command3_; }

    // 1 when the row has quantity steps in the customer's price group, else 0.
    int Check_Preise(int zeile) const;

  protected:
    void spaltenEinrichten() override;
    void nachListenwahl() override;
    void zeileGeklickt(int zeile) override;
    void zeileDoppelgeklickt(int zeile) override;

  private:
    void oeffnen(const QString& nummerFeld, const QString& bezeichnungFeld);
    void leerePreise();           // the fixed prices' boxes and their choices
    void zeigePreise(int gruppe); // 1..3
    void zeigeArtikelzustand(bool artikel);

    std::array<int, 12> spaltenbreite_{};
    QGroupBox* frame1_ = nullptr;
    QButtonGroup* preisgruppen_ = nullptr;
    std::array<QRadioButton*, 3> option1_{};
    std::array<QRadioButton*, 10> option2_{};
    std::array<QLineEdit*, 10> text1_{};
    QLabel* label1_ = nullptr;
    QLabel* waehrung2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
};

} // namespace zv
