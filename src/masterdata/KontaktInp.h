#pragma once

#include "masterdata/kontakt_regeln.h"

#include <QDialog>
#include <array>
#include <memory>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QPushButton;

namespace zv
{

namespace db
{
class Recordset;
}
namespace report
{
class Job;
}
namespace ui
{
class BoundGrid;
}

// The contact log "Kontakt mit ...": the contacts of the customer Kontakt_Kundennummer, one at a
// time in the nine fields sevText1(0..8) and all of them in the grid below, in the order of date and
// start time; browsed, added one after another, edited and deleted. The window keeps its own add
// and edit flags (Kontakt_Neu_Modus, Kontakt_Edit_Modus); the first Escape after a cancel is
// swallowed, the next closes the window. New contacts are numbered from one above the highest
// stored number on, a number taken meanwhile is skipped.
class KontaktInp : public QDialog
{
    Q_OBJECT

  public:
    explicit KontaktInp(QWidget* parent = nullptr);
    ~KontaktInp() override;

    void ShowCurrentRecord();
    void ClearDataFields();
    void Refresh_Datengrid();
    void FirstDaten();
    void PrevDaten();
    void NextDaten();
    void LastDaten();
    void AddDaten();
    void EditDaten();
    void SaveDaten();
    void CancelDaten();
    void DelDaten();
    void Heute();
    void KalenderGewaehlt(const QDate& datum);
    void ZeileGeklickt(int row);
    // The current contact as a card, and the customer's contacts of a period as a list, both into
    // the preview.
    void Print_Kontakt_Karteikarte();
    void Print_Kontakt_Liste();

    // Widgets, for tests.
    QWidget* sevText1(int feld) const { return felder_.at(std::size_t(feld)); }
    QString feldText(int feld) const;
    QLabel* Label1() const { return label1_; }
    ui::BoundGrid* sevgrid1() const { return grid_; }
    QPushButton* knopf(const QString& name) const;
    QCalendarWidget* MonthView1() const { return monthView1_; }
    db::Recordset* Kontakte() const { return kontakte_.get(); }
    bool inEingabe() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

  private:
    void buildLayout();
    void oeffneKontakte();
    void zeigeModus();
    void setFeldText(int feld, const QString& text);
    bool aktuellerKontakt() const;
    kontakte::Eingabe eingabe() const;
    int feldVon(QObject* watched) const;
    bool fensterTaste(int key);

    QString kundennummer_;
    std::unique_ptr<db::Recordset> kontakte_;
    std::array<QWidget*, kontakte::Anzahl_Felder> felder_{};
    QComboBox* stichwort_ = nullptr;
    QLabel* label1_ = nullptr;
    QCalendarWidget* monthView1_ = nullptr;
    ui::BoundGrid* grid_ = nullptr;
    std::vector<QPushButton*> browseKnoepfe_;
    std::vector<QPushButton*> eingabeKnoepfe_;
    int neueKontaktIdentNr_ = 1;
    int escSperre_ = 0;
    bool regelLaeuft_ = false;
    std::unique_ptr<report::Job> job_;
};

} // namespace zv
