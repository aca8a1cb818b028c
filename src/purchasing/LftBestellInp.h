#pragma once

#include "documents/editor/positionseditor.h"
#include "purchasing/lft_bestellkopf.h"

#include <array>

class QRadioButton;

namespace zv
{

// The supplier-order editor: a new order for the supplier handed over, or a stored order changed
// or copied (Beleg_Nummer, Beleg_Bearbeiten, Beleg_Duplizieren, Akt_Kundennummer and both address
// blocks handed over; a stored order's positions already in the work table). The positions page is
// the document editor's, without stock; the header page holds date, number, terms, orderer, message
// and the address. It closes only by the save (Dialog_Ergebnis 1, Akt_Belegnummer) or the cancel
// (Dialog_Ergebnis 0).
class LftBestellInp : public Positionseditor
{
    Q_OBJECT

  public:
    explicit LftBestellInp(QWidget* parent = nullptr);
    ~LftBestellInp() override;

    // The header page: Text5 0, 1 and 6 are text boxes, 2 to 5 lists (Combo5).
    QWidget* Text5(int index) const { return text5_.at(static_cast<std::size_t>(index)); }
    std::array<QLineEdit*, 4> Text6{};
    std::array<QRadioButton*, 2> Option6{};
    std::array<QLabel*, 3> Label10{};
    QPushButton *B_EndButton = nullptr, *B_CancelButton = nullptr;

  protected:
    void artikelNachschlagen() override;
    void zeigeArtikelauswahl() override;
    void zeigeSummen(const belege::Belegsummen& summen) override;
    QWidget* ersterKopfeintrag() const override { return Text5(0); }
    void verwirfEingabe() override;

  private:
    void buildHeaderPage(QWidget* page);
    void ladeBestellung();
    void datumVerlassen();
    void anschriftGewaehlt();
    void speichereBestellung();
    einkauf::LftBestellkopf kopfAusMaske() const;

    std::array<QWidget*, 7> text5_{};
    einkauf::LftBestellauftrag auftrag_;
};

// Shows the editor modally for the mode and supplier of the hand-over globals; Dialog_Ergebnis
// tells whether the order was saved.
void zeigeLftBestellInp(QWidget* parent);

} // namespace zv
