#pragma once

#include "masterdata/contacts/kontakt_regeln.h"
#include "platform/record/record_hooks.h"
#include "platform/ui/editing/record_window.h"

#include <QDialog>
#include <array>
#include <memory>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QPushButton;

namespace zv
{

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
// start time; browsed, added one after another, edited and deleted on the record session, whose
// flags are the log's own pair Kontakt_Neu_Modus and Kontakt_Edit_Modus. The first Escape after a
// cancel is swallowed, the next closes the window; closing drops a contact in hand unasked. New
// contacts are numbered from one above the highest stored number on, a number taken meanwhile is
// skipped.
class KontaktInp : public QDialog, public ui::RecordWindow, private record::RecordHooks
{
    Q_OBJECT

  public:
    explicit KontaktInp(QWidget* parent = nullptr);
    ~KontaktInp() override;

    void ShowCurrentRecord();
    void ClearDataFields();
    void Refresh_Datengrid();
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
    db::Recordset* Kontakte() const { return recordsetOrNull(); }
    bool inEingabe() const { return rowInHand(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

  private:
    // The session's hooks.
    std::optional<record::Refusal> checkRow() override;
    void copyToRow(db::Recordset& row, bool adding) override;
    void beforeWrite(db::Database& db, bool adding) override;
    bool positionAfterCancel(db::Recordset& rows) override;

    // The record window's hooks.
    void showCurrentRow() override { ShowCurrentRecord(); }
    void clearFields() override { ClearDataFields(); }
    void showMode() override;
    void focusFirstBox() override;
    void showCount() override;
    bool beforeAdd() override;
    void editBegins() override;
    void beforeAddAgain() override;
    void afterCancel() override;
    QWidget* refusedBox(int feld) override;

    void buildLayout();
    void buildCommands();
    void setFeldText(int feld, const QString& text);
    kontakte::Eingabe eingabe() const;
    int feldVon(QObject* watched) const;
    bool fensterTaste(int key);

    QString kundennummer_;
    std::array<QWidget*, kontakte::Anzahl_Felder> felder_{};
    QComboBox* stichwort_ = nullptr;
    QLabel* label1_ = nullptr;
    QCalendarWidget* monthView1_ = nullptr;
    ui::BoundGrid* grid_ = nullptr;
    std::vector<QPushButton*> browseKnoepfe_;
    std::vector<QPushButton*> eingabeKnoepfe_;
    int neueKontaktIdentNr_ = 1;
    int vergebeneKontaktIdentNr_ = 0; // the number of the new contact last written
    bool neueKontakte_ = false;       // the row in hand (or the last one) is a new contact
    int escSperre_ = 0;
    bool regelLaeuft_ = false;
    std::unique_ptr<report::Job> job_;
};

} // namespace zv
