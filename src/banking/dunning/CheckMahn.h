#pragma once

#include "platform/db/recordset/recordset.h"
#include "platform/ui/editing/command_table.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::report
{
class ReportControl;
}

namespace zv::mahnung
{

// The dunning run: the unpaid orders and invoices whose payment target has passed, oldest document
// date first, one at a time with its address, dates, total and recorded levels; "&Mahnung drucken"
// prints the letter of the next level on that level's list project and copies, and records the
// level once a copy really printed; "&Rückgängig" takes the highest level back.
class CheckMahn : public QDialog
{
    Q_OBJECT
  public:
    explicit CheckMahn(QWidget* parent = nullptr);
    ~CheckMahn() override;

    std::array<QLabel*, 4> Label1{};
    std::array<QLineEdit*, 6> Text1{};
    QCheckBox* Check4 = nullptr;
    std::array<QCheckBox*, 3> MahnCheck{}; // Check1 to Check3 of the frame "Mahnung"
    QPushButton *FirstButton = nullptr, *PrevButton = nullptr, *NextButton = nullptr, *LastButton = nullptr;
    QPushButton *PrintButton = nullptr, *BackButton = nullptr, *EndButton = nullptr;
    report::ReportControl* ListLabel1 = nullptr;

    void FirstDaten();
    void PrevDaten();
    void NextDaten();
    void LastDaten();
    void ShowCurDysetRecord();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void baueFenster();
    void leereAnzeige();
    // A move of the record set, then the display; past an end only the message.
    void bewege(void (db::Recordset::*schritt)(), bool (db::Recordset::*amEnde)() const);
    bool hatDokument() const;
    void drucken();
    void zuruecknehmen();

    std::unique_ptr<db::Recordset> dokumente_;
    ui::CommandTable befehle_{*this}; // the browse keys
};

} // namespace zv::mahnung
