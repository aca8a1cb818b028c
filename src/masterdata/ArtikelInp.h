#pragma once

#include "masterdata/artikel_bild.h"
#include "masterdata/artikel_daten.h"
#include "masterdata/artikel_regeln.h"
#include "masterdata/artikel_speichern.h"
#include "masterdata/stammdatenfenster.h"
#include "platform/record/record_session.h"

#include <QString>
#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolBar;

namespace zv
{

// The article window "Artikelverwaltung": one article of Artikel_Tabelle at a time on three panes
// (article with stock and picture, the price matrix, the two suppliers), browsed in the user's
// article order, with add, edit, save, cancel, delete, search, quick search and re-sort. Box i
// (Text1, Combo1 or Check1) shows field i. The articles, the mode and the row in hand are its
// record session; the article shown is always the session's current row.
class ArtikelInp : public Stammdatenfenster
{
    Q_OBJECT

  public:
    explicit ArtikelInp(QWidget* parent = nullptr);

    void ShowCurrent_Artikel_Record();
    void Clear_Artikel_DataFields();

    void DelAlleDaten();
    void SeekDaten();
    void SortDaten();
    void ViewDaten();
    void ReadHandbuch();
    void reject() override; // Escape: cancels an article in hand, else closes

    // Widgets, for the windows that read or fill the article boxes and for tests. The price and
    // supplier panes are built when first shown or when one of their widgets is asked for here.
    QWidget* Text1(int box) const;
    QLineEdit* lineEdit(int box) const;
    QComboBox* Combo1(int box) const;
    QCheckBox* Check1() const { return check1_; }
    QLabel* Label1(int box) const;
    QRadioButton* Option1(int i) const { return option1_.at(std::size_t(i)); }
    QWidget* pane(int i) const;
    QLineEdit* Text2() const { return text2_; }
    QLineEdit* Text3() const { return neuerBestand_; }
    QLineEdit* Text4() const { return text3_; }
    QLabel* Label4() const { return label4_; }
    QLabel* Label2_0() const;
    QLabel* picVorschau() const { return bild_->vorschau(); }
    QLabel* BildLabel() const { return bild_->pfadLabel(); }
    QPushButton* BildAuswButton() const { return bild_->auswahlKnopf(); }
    QPushButton* BildDelButton() const { return bild_->loeschKnopf(); }
    QPushButton* LftAuswButton(int i) const;
    QWidget* ElasticOne7() const { return elasticOne6_; }
    QLabel* DSatzPanel() const { return dsatzPanel_; }
    QLabel* InfoPanel() const { return infoPanel_; }
    QMenu* menu(const QString& name) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The record window's hooks.
    void showCurrentRow() override { ShowCurrent_Artikel_Record(); }
    void clearFields() override { Clear_Artikel_DataFields(); }
    void showMode() override; // boxes, buttons, menus and bars as the session's mode says
    void focusFirstBox() override;
    QWidget* refusedBox(int box) override;
    void showCount() override;
    void sortierungZeigen(const QString& text) override;
    bool beforeAdd() override;
    bool schnellsucheBeginnt() override; // no search without an article file; clears the info panel

    // Construction and load.
    void buildBoxes();
    QWidget* besondereBox(int box, QWidget* eltern); // the remarks and the check box
    void beschrifte(int box, QWidget* widget);
    void baueSeite(int seite); // builds a pane not built yet
    void buildArticlePane(QWidget* seite);
    void buildPricePane(QWidget* seite);
    void buildSupplierPane(QWidget* seite);
    void ordneTabfolge(); // tab order within each pane, as the boxes are numbered
    void buildMenus();
    void buildToolbar();
    void buildLayout();
    void laden();
    void ladeListen();
    void ladeListe(const artikel::Codeliste& liste, const QString& index);
    void zeigeFreifeldnamen();
    void oeffneArtikel();

    // Display.
    artikel::Artikeleingabe eingabe() const;
    artikel::Zahlformate formate() const;

    // Commands.
    void waehleSeite(int seite);
    void lieferantWaehlen(int block);
    void neuOeffnen();
    void stammdatenBefehl(const QString& fenster); // the editor of a code list, then the list again
    void mindestliste();
    void exportieren(int modus); // 1 ";", 2 the tab character

    // Entry rules of the boxes.
    bool windowKey(int key) override;
    bool zeichenGetippt(int box, QKeyEvent* event) override;
    void boxVerlassen(int box) override;
    void bewegungGeaendert();
    void bestandNurUeberBewegung();

    // A box of a pane not built yet is null, and so is its caption.
    std::array<QLabel*, artikel::Anzahl_Boxen> captions_{};
    std::array<bool, 3> seiteGebaut_{};
    QString preisHinweis_;
    QCheckBox* check1_ = nullptr;
    std::array<QRadioButton*, 3> option1_{};
    std::array<QWidget*, 3> panes_{};
    QStackedWidget* stapel_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* neuerBestand_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* label2_0_ = nullptr;
    std::array<QLabel*, 5> waehrungsLabels_{};
    artikel::Bildfeld* bild_ = nullptr;
    std::array<QPushButton*, 2> lftAuswButton_{};
    QLabel* dsatzPanel_ = nullptr;
    QLabel* infoPanel_ = nullptr;

    artikel::Artikelregeln regeln_;
    bool zeigt_ = false; // a record is being shown: the movement box is emptied without arithmetic
};

} // namespace zv
