#pragma once

#include "documents/belegkopf.h"
#include "documents/positionen_buchen.h"

#include <QDialog>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace zv::ui
{
class BoundGrid;
}

namespace zv
{

// The customer-document editor: a quote, an order/invoice or a collective order of one customer,
// opened in the mode the hand-over globals give (Beleg_Art, Beleg_Nummer, Beleg_Bearbeiten,
// Beleg_Duplizieren, the customer's globals). The positions grid stays on top; below it the
// positions page (toolbar and four entry panels) or the header page. It closes only by the save
// (Dialog_Ergebnis 1, Akt_Belegnummer) or the cancel (Dialog_Ergebnis 0).
class BestellInp : public QDialog
{
    Q_OBJECT

  public:
    explicit BestellInp(QWidget* parent = nullptr);
    ~BestellInp() override;

    // The article panel (Text1/Combo1 0..13 in one index space), the manual panel (Text2/Combo2
    // 0..12), the text panel, the extra-cost panel and the header page (Text5/Combo5 0..16).
    QWidget* Text1(int index) const { return text1_.at(static_cast<std::size_t>(index)); }
    QWidget* Text2(int index) const { return text2_.at(static_cast<std::size_t>(index)); }
    QPlainTextEdit* Text3_0 = nullptr;
    std::array<QLineEdit*, 3> Text3{};
    std::array<QLineEdit*, 3> Text4{};
    QWidget* Text5(int index) const { return text5_.at(static_cast<std::size_t>(index)); }
    std::array<QLineEdit*, 4> Text6{};
    std::array<QLabel*, 3> Label10{};
    std::array<QLabel*, 3> Label5Nummer{}; // Label5(1) and Label5(2): date and number captions
    QCheckBox* Check5 = nullptr;
    std::array<QRadioButton*, 2> Option6{};
    ui::BoundGrid* sevgrid1 = nullptr;
    ui::BoundGrid* sevGrid2 = nullptr;
    QPushButton *StammButton = nullptr, *EditButton = nullptr, *ManuellButton = nullptr, *DelButton = nullptr,
                *TextButton = nullptr, *CancelButton = nullptr, *NebenButton = nullptr, *Command2 = nullptr,
                *VorschauButton = nullptr, *Command1 = nullptr, *AbschlagButton = nullptr;
    std::array<QPushButton*, 4> SaveButtons{};   // Ü&bernehmen of the four panels
    std::array<QPushButton*, 4> InsertButtons{}; // &Einfügen of the four panels
    QPushButton *B_EndButton = nullptr, *B_CancelButton = nullptr, *Command7 = nullptr, *Command8 = nullptr;

    // The texts of a box of the panels, whatever its kind (line edit, multi-line box or combo box).
    static QString textOf(const QWidget* box);
    static void setTextOf(QWidget* box, const QString& text);

    // Which page and panel are shown: 0 to 3 the entry panels, 4 the header page.
    int shownPanel() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum Panel { Stamm = 0, Manuell = 1, TextPanel = 2, Neben = 3 };

    void buildPositionsPage(QWidget* page);
    void buildHeaderPage(QWidget* page);
    void ladeBeleg();
    void ladeListen();
    void ladeFeldnamen();
    void InitDaten();
    void Berechne_GesamtBetrag();
    void zeigePanel(int panel);
    void leerePanel(int panel);
    void speicherePanel(int panel, bool einfuegen);
    void nachBuchung(int panel, const belege::Positionsbuchung& buchung);
    void aendereMarkiertePosition();
    void DelPosition();
    int markiertePositionsnummer() const;
    void artikelNachschlagen();
    void mengeVerlassen();
    void zeigeArtikelauswahl();
    void zeigeAbschlag();
    void nebenkostenVorgabe(int row);
    void zumKopf();
    void zurueckZuPositionen();
    void teilzahlungVerlassen(int index);
    void datumVerlassen(int index);
    void bezahltGeaendert();
    void anschriftGewaehlt();
    void speichereBeleg();
    void brichAb();
    void Load_Mitteilung_Text();
    void speichereMitteilungAlsVorgabe();
    void loescheMitteilungsvorgabe();
    void zeigeVorschau();
    belege::Belegkopf kopfAusMaske() const;
    void schliesse(int ergebnis);

    std::array<QWidget*, 14> text1_{};
    std::array<QWidget*, 13> text2_{};
    std::array<QLabel*, 14> label1_{};
    std::array<QLabel*, 13> label2_{};
    std::array<QWidget*, 17> text5_{};
    QLineEdit* artikelgruppeText_ = nullptr;
    QLineEdit* untergruppeText_ = nullptr;
    QStackedWidget* seiten_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    std::vector<QString> List1; // GUID_IdentNr of each seller of Combo5(7)
    belege::Belegauftrag auftrag_;
    QString akt_Umsatzsteuergruppe_;
    QString letzterZusatz_, letzterText_;
    int naechstePositionsnummer_ = 1;
    int editPositionsnummer_ = 0;
    bool schliessenErlaubt_ = false;
    int aktivierungsZaehler_ = 0;
};

// Shows the editor modally for the mode and customer of the hand-over globals; Dialog_Ergebnis
// tells whether the document was saved.
void zeigeBestellInp(QWidget* parent);

} // namespace zv
