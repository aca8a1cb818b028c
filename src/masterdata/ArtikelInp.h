#pragma once

#include "masterdata/artikel_bewegung.h"
#include "masterdata/artikel_bild.h"
#include "masterdata/artikel_daten.h"
#include "masterdata/artikel_lieferantenwahl.h"
#include "masterdata/artikel_regeln.h"
#include "masterdata/artikel_speichern.h"
#include "masterdata/stammdatenfenster.h"

#include <QString>

class QLabel;
class QLineEdit;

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

  private:
    // The record window's hooks.
    void showCurrentRow() override { ShowCurrent_Artikel_Record(); }
    void clearFields() override { Clear_Artikel_DataFields(); }
    QWidget* refusedBox(int box) override;
    bool beforeAdd() override;
    bool schnellsucheBeginnt() override; // no search without an article file; clears the info panel
    void seiteGewaehlt(int seite) override { bild_->setzeSichtbar(seite == 0); } // its preview shown

    // Construction and load.
    void buildBoxes();
    QWidget* besondereBox(int box, QWidget* eltern); // the remarks and the check box
    void buildArticlePane(QWidget* seite);
    void buildPricePane(QWidget* seite);
    void buildSupplierPane(QWidget* seite);
    void buildMenus();
    void buildLayout();
    void laden();
    void oeffneArtikel();

    // Display.
    artikel::Artikeleingabe eingabe() const;

    // Commands.
    void neuOeffnen();
    void stammdatenBefehl(const QString& fenster); // the editor of a code list, then the list again

    // Entry rules of the boxes.
    bool zeichenGetippt(int box, QKeyEvent* event) override;
    void boxVerlassen(int box) override;

    QString preisHinweis_;
    artikel::Bestandsbewegung* bewegung_ = nullptr;
    artikel::Bildfeld* bild_ = nullptr;
    artikel::Lieferantenwahl* lieferanten_ = nullptr;
    QLabel* infoPanel_ = nullptr;

    artikel::Artikelregeln regeln_;
};

} // namespace zv
