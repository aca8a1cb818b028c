#pragma once

#include "documents/store/beleg_summen.h"
#include "documents/store/positionen_buchen.h"

#include <QDialog>
#include <array>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace zv::ui
{
class BoundGrid;
}

namespace zv
{

// What tells the editors of positions apart on their positions page.
struct Panelvarianten {
    bool mitLager = true;                     // positions take and give back article stock
    QString textKnopf;                        // caption of TextButton
    bool mitVorschau = false;                 // a VorschauButton on the button bar
    QString artikelKnopf;                     // caption of Command1, the article picker
    QString artikelKnopfTipp;                 // its tool tip
    int freifeldLaenge = 25;                  // Text1(8) to Text1(10)
    int manuelleMengeLaenge = 10;             // Text2(2)
    bool negativeMengen = true;               // the quantity boxes take a minus
    bool bezeichnungPflicht = false;          // a manual article needs its description, not only a text
    QString nebenBeschriftung;                // caption of Text4(0)
    int abschlagErgebnis = 1;                 // Dialog_Ergebnis handed to the down-payment dialog
    bool beideGesamtpreiseFormatiert = false; // net and gross of a line both in the price format
    bool mitAufschlag = false;                // the markup calculator beside the manual unit price
    std::array<int, 3> spaltenbreiten = {};   // grid columns 1 to 3 in twips
};

// The shape that the document editor and the supplier-order editor share: the position grid on
// top; below it the positions page (button bar and the four entry panels of the article of the
// master, the article typed in, the text and the extra cost) or the header page that each editor
// fills. Positions go into the work table as they are taken over, numbered, inserted, changed and
// removed by one set of rules; the window closes only by the editor's save or its cancel.
class Positionseditor : public QDialog
{
    Q_OBJECT

  public:
    ~Positionseditor() override;

    // The article panel (Text1/Combo1 0..13 in one index space), the manual panel (Text2/Combo2
    // 0..12), the text panel and the extra-cost panel.
    QWidget* Text1(int index) const { return text1_.at(static_cast<std::size_t>(index)); }
    QWidget* Text2(int index) const { return text2_.at(static_cast<std::size_t>(index)); }
    QPlainTextEdit* Text3_0 = nullptr;
    std::array<QLineEdit*, 3> Text3{};
    std::array<QLineEdit*, 3> Text4{};
    ui::BoundGrid* sevgrid1 = nullptr;
    ui::BoundGrid* sevGrid2 = nullptr; // the extra-cost presets, made when their panel is first shown
    QPushButton *StammButton = nullptr, *EditButton = nullptr, *ManuellButton = nullptr, *DelButton = nullptr,
                *TextButton = nullptr, *CancelButton = nullptr, *NebenButton = nullptr, *Command2 = nullptr,
                *VorschauButton = nullptr, *Command1 = nullptr, *AbschlagButton = nullptr;
    // The take-over helpers: description as additional text (F5), last additional text (F6), last
    // text (F7), a stored text module (F8).
    QPushButton *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr;
    // The markup calculator of the manual panel (where the editor has one): "+", the percentage
    // and "%" beside the unit price, the button "..." under the percentage.
    QLineEdit* ZText = nullptr;
    QPushButton* ZButton = nullptr;
    std::array<QLabel*, 2> Label11{};
    std::array<QPushButton*, 4> SaveButtons{};   // Ü&bernehmen of the four panels
    std::array<QPushButton*, 4> InsertButtons{}; // &Einfügen of the four panels

    // The texts of a box of the panels, whatever its kind (line edit, multi-line box or combo box).
    static QString textOf(const QWidget* box);
    static void setTextOf(QWidget* box, const QString& text);

    // Which page and panel are shown: 0 to 3 the entry panels, 4 the header page.
    int shownPanel() const;

  protected:
    enum Panel { Stamm = 0, Manuell = 1, TextPanel = 2, Neben = 3 };

    Positionseditor(const Panelvarianten& varianten, QWidget* parent);

    // The four address lines handed over: the main address, or the alternative one.
    static std::array<QString, 4> uebergebeneAnschrift(bool alternative);
    // Writes those four lines into the header's address boxes.
    static void zeigeUebergebeneAnschrift(const std::array<QLineEdit*, 4>& boxen, bool alternative);

    // The first field of every row of a code table, in stored order, as a list's entries.
    static void fuelleListe(QComboBox* box, const QString& sql);

    // The header page, empty, for the editor to fill.
    QWidget* kopfSeite() const { return kopfSeite_; }

    // What each editor does its own way.
    virtual void artikelNachschlagen() = 0; // Text1(0) left
    // Whether a master article of the number exists; an editor that cannot tell says yes.
    virtual bool istStammartikel(const QString& /*nummer*/) const { return true; }
    virtual void mengeVerlassen() {} // Text1(3) left
    virtual void zeigeArtikelauswahl() = 0;
    virtual void zeigeVorschau() {}
    virtual std::array<QString, 3> teilzahlungen() const { return {}; }
    virtual void zeigeSummen(const belege::Belegsummen& summen) = 0;
    virtual QWidget* ersterKopfeintrag() const = 0;
    // After the cancel was confirmed: what the work table (and the stock) get back.
    virtual void verwirfEingabe() = 0;
    // A panel just emptied for a new position: chosen, emptied by its button, after a take-over or
    // after the position loaded for change was removed.
    virtual void panelVorbelegen(int /*panel*/) {}

    // The start of every opening: flags and picker hand-over cleared, the work table emptied for a
    // new entry (`neu`), the next position number after the positions it holds.
    void beginneEingabe(bool neu);
    // Captions of the renamed article fields and the unit, size and colour lists of both article
    // panels.
    void ladeFeldnamen();
    void ladePanellisten();
    // Price-mode and currency captions, the extra-cost presets, totals and grid.
    void initPositionen();
    void Berechne_GesamtBetrag();

    void zeigePanel(int panel);
    // Shows the entry panel without emptying it.
    void zeigePanelseite(int panel);
    void leerePanel(int panel);
    void zumKopf();
    void zurueckZuPositionen();
    void brichAb();
    void schliesse(int ergebnis);

    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    // Delete in the position grid and the take-over keys F5 to F8 of the manual and text panels.
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::array<QLabel*, 14> label1_{};
    std::array<QLabel*, 13> label2_{};
    QLineEdit* artikelgruppeText_ = nullptr;
    QLineEdit* untergruppeText_ = nullptr;
    QString akt_Umsatzsteuergruppe_;

  private:
    void buildPositionsPage(QWidget* page);
    void speicherePanel(int panel, bool einfuegen);
    // The save of each panel (its insert is speicherePanel(panel, true)).
    void Save_Stamm_Daten() { speicherePanel(Stamm, false); }
    void Save_Manuelle_Daten() { speicherePanel(Manuell, false); }
    void Save_Text_Daten() { speicherePanel(TextPanel, false); }
    void Save_Neben_Daten() { speicherePanel(Neben, false); }
    static constexpr std::array<void (Positionseditor::*)(), 4> panelSpeichern = {
        &Positionseditor::Save_Stamm_Daten, &Positionseditor::Save_Manuelle_Daten,
        &Positionseditor::Save_Text_Daten, &Positionseditor::Save_Neben_Daten};
    void Refresh_Grid2();
    void nachBuchung(int panel, const belege::Positionsbuchung& buchung);
    void aendereMarkiertePosition();
    void DelPosition();
    int markiertePositionsnummer() const;
    void nebenkostenVorgabe(int row);
    void zeigeAbschlag();
    void waehleTextbaustein();
    void bezeichnungAlsZusatz();
    void letzterZusatz();
    void letzterText();
    // The number boxes of a panel, checked before its position is booked.
    std::vector<QLineEdit*> zahlboxenDesPanels(int panel) const;
    void baueAufschlag(QWidget* panel, QGridLayout* raster);
    void aufschlagBerechnen();

    Panelvarianten varianten_;
    std::array<QWidget*, 14> text1_{};
    std::array<QWidget*, 13> text2_{};
    QStackedWidget* seiten_ = nullptr;
    QStackedWidget* panels_ = nullptr;
    QGridLayout* nebenRaster_ = nullptr;
    QWidget* kopfSeite_ = nullptr;
    QString letzterZusatz_, letzterText_;
    int naechstePositionsnummer_ = 1;
    int editPositionsnummer_ = 0;
    bool schliessenErlaubt_ = false;
};

} // namespace zv
