#pragma once

#include "documents/editor/positionseditor.h"
#include "documents/store/belegkopf.h"

#include <array>
#include <vector>

class QCheckBox;
class QRadioButton;

namespace zv
{

// The customer-document editor: a quote, an order/invoice or a collective order of one customer,
// opened in the mode the hand-over globals give (Beleg_Art, Beleg_Nummer, Beleg_Bearbeiten,
// Beleg_Duplizieren, the customer's globals). The positions grid stays on top; below it the
// positions page (toolbar and four entry panels) or the header page. It closes only by the save
// (Dialog_Ergebnis 1, Akt_Belegnummer) or the cancel (Dialog_Ergebnis 0).
class BestellInp : public Positionseditor
{
    Q_OBJECT

  public:
    explicit BestellInp(QWidget* parent = nullptr);
    ~BestellInp() override;

    // The header page (Text5/Combo5 0..16).
    QWidget* Text5(int index) const { return text5_.at(static_cast<std::size_t>(index)); }
    std::array<QLineEdit*, 4> Text6{};
    std::array<QLabel*, 3> Label10{};
    std::array<QLabel*, 3> Label5Nummer{}; // Label5(1) and Label5(2): date and number captions
    QCheckBox* Check5 = nullptr;
    std::array<QRadioButton*, 2> Option6{};
    QPushButton *B_EndButton = nullptr, *B_CancelButton = nullptr, *Command7 = nullptr, *Command8 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void artikelNachschlagen() override;
    bool istStammartikel(const QString& nummer) const override;
    void mengeVerlassen() override;
    void zeigeArtikelauswahl() override;
    void zeigeVorschau() override;
    std::array<QString, 3> teilzahlungen() const override;
    void zeigeSummen(const belege::Belegsummen& summen) override;
    QWidget* ersterKopfeintrag() const override { return Text5(0); }
    void verwirfEingabe() override;
    void panelVorbelegen(int panel) override;

  private:
    void buildHeaderPage(QWidget* page);
    void CheckSteuersatz();
    void CheckPreis();
    void ladeBeleg();
    void ladeListen();
    void InitDaten();
    void teilzahlungVerlassen(int index);
    void datumVerlassen(int index);
    void bezahltGeaendert();
    void anschriftGewaehlt();
    void speichereBeleg();
    void Load_Mitteilung_Text();
    void Save_Mitteilung_Text();
    void loescheMitteilungsvorgabe();
    belege::Belegkopf kopfAusMaske() const;

    std::array<QWidget*, 17> text5_{};
    std::vector<QString> List1; // GUID_IdentNr of each seller of Combo5(7)
    belege::Belegauftrag auftrag_;
    QString teilzahlungsGrund_; // why the part payments were last refused, until they fit
};

// Shows the editor modally for the mode and customer of the hand-over globals; Dialog_Ergebnis
// tells whether the document was saved.
void zeigeBestellInp(QWidget* parent);

} // namespace zv
