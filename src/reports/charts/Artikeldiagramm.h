#pragma once

#include "reports/charts/Diagrammfenster.h"
#include "reports/charts/artikel_statistik.h"

#include <array>
#include <memory>

class QLineEdit;

namespace zv::db
{
class Database;
class Recordset;
} // namespace zv::db

namespace zv::charts
{

// The article charts (Stat1Art to Stat4Art): the chart of one article at a time, the articles in
// the order of their description. The window shows the current article's number and description
// and browses with the buttons and with Page Down, Page Up, Home and End (on key release, ahead of
// its controls, not while a record window adds or edits); every article shown is computed afresh.
// Moving before the first or after the last article empties the two fields and keeps the chart.
class Artikeldiagramm : public Diagrammfenster
{
    Q_OBJECT
  public:
    Artikeldiagramm(Diagrammfensterart art, db::Database& firma, Artikelauswahl auswahl,
                    QWidget* parent = nullptr);
    ~Artikeldiagramm() override;

    void load() override;

    void FirstDaten();
    void PrevDaten();
    void NextDaten();
    void LastDaten();

    std::array<QLineEdit*, 2> Text1{}; // the article number and the description
    QPushButton* FirstButton = nullptr;
    QPushButton* PrevButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* LastButton = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowCurrentRecord();
    // Runs a browse step; its errors go to the error box.
    void schritt(void (Artikeldiagramm::*bewegung)());
    void naechster();
    void voriger();
    void erster();
    void letzter();
    bool leer() const;

    db::Database& firma_;
    std::unique_ptr<db::Recordset> artikel_;
};

} // namespace zv::charts
