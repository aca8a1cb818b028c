#pragma once

#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "bookkeeping/store/belegnummer.h"
#include "bookkeeping/store/buchung.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "platform/record/record_session.h"
#include "platform/ui/editing/record_window.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QCalendarWidget;
class QLabel;
class QMenuBar;
class QPushButton;
class QTimer;
class QToolBar;

namespace zv::kasse
{

class Buchungsmaske;

// The cash book "Kassenbuch": one booking of the open business year at a time in the booking boxes,
// the balances of the seven places, year and currency, a month calendar, menus, toolbar and status
// bar. The year file is held exclusively from the opening to the closing; the bookings, the mode
// and the bookmark are the window's record session over EinAus_Tabelle.
class KontoInp : public QDialog, public ui::RecordWindow, private record::RecordHooks
{
    Q_OBJECT

  public:
    // Opens the year of `jahr` (today's year when 0) of the open firm. A year that another program
    // holds, or that cannot be opened, is said in the error box and leaves the window without a year
    // file: it is then not to be shown (geoeffnet).
    explicit KontoInp(QWidget* parent = nullptr, int jahr = 0);
    ~KontoInp() override;

    // Whether the window opened its year with its bookings.
    bool geoeffnet() const { return geoeffnet_; }

    void ShowCurrentRecord();
    void ClearDataFields();
    void Berechne_Kontostand();
    void ReadHandbuch();
    // Deletes the booking shown after the question, then the first booking of the year.
    void loescheBuchung();
    // "Alle Buchungen löschen": the bookings of the year shown, after two questions.
    void loescheAlleBuchungen();
    // The search through KonSeekForm: the first booking in the order shown that meets the condition.
    void SeekDaten();
    // "Überblick/Ändern": the movement list, then the bookings again.
    void ueberblick();
    void wechsleJahr(int schritt);
    void Entruempeln();
    // The bookings, balances and count read again; the booking with `identNr` shown, else the first.
    void baueNeuAuf(std::optional<std::int32_t> identNr);

    // Runs a command as its menu item, toolbar button or key does (the object name of its action).
    void Befehl(const QString& name);

    // For tests and the commands of other windows.
    Buchungsmaske* maske() const { return maske_; }
    Kassenbuchjahr& jahr() { return jahr_; }
    QAction* aktion(const QString& name) const { return commands().action(name); }
    QLabel* Label3(int ort) const { return label3_.at(std::size_t(ort)); }
    QLabel* Label4(int ort) const { return label4_.at(std::size_t(ort)); }
    QLabel* JahrLabel() const { return jahrLabel_; }
    QString DNamePanel() const;
    QString DSatzPanel() const;
    QString InfoPanel() const;
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* SeekButton() const { return seekButton_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    QCalendarWidget* MonthView1() const { return monthView_; }
    const Belegnummernzaehler& Belegnummer_Zaehler() const { return zaehler_; }
    // The Ident_Nr of the booking shown.
    std::optional<std::int32_t> gezeigteBuchung() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The session's hooks.
    std::optional<record::Refusal> checkRow() override;
    void copyToRow(db::Recordset& row, bool adding) override;
    void beforeWrite(db::Database& db, bool adding) override;
    bool positionAfterSave(db::Recordset& rows) override;
    bool positionAfterCancel(db::Recordset& rows) override;

    // The record window's hooks.
    void showCurrentRow() override { ShowCurrentRecord(); }
    void clearFields() override { ClearDataFields(); }
    void showMode() override;
    void focusFirstBox() override;
    void showCount() override;
    void requireRows() override;
    void newRowBegun() override;
    void beforeAddAgain() override;
    void afterCancel() override;
    QWidget* refusedBox(int feld) override;

    void baueMenues();
    void baueWerkzeugleiste();
    void baueLayout();
    void ladeFirma();
    void oeffneBuchungen();
    void zeigeJahr();
    void merkeWerte();
    void schliesseJahr();
    // The session dropped, the year file closed and the program told that no year is open.
    void gibJahrFrei();
    void ladeZaehler();
    void summiereSaldenWeiter();
    void ladeDuplizieren();
    // Runs a command another window brings; without the year open only when it needs none.
    void fremderBefehl(const Kassenbefehl& befehl, bool jahrNoetig);
    void bieteFremdeBefehleAn();
    std::function<void()> mitJahr(void (KontoInp::*befehl)());
    bool brauchtJahr();
    bool funktionstaste(int taste);

    Kassenbuchjahr jahr_;
    Buchungsmaske* maske_ = nullptr;
    std::optional<Buchung> zuSpeichern_;
    Belegnummernzaehler zaehler_;
    bool zaehlerGeladen_ = false;
    QString angeboten_;               // the voucher number the booking in hand was offered
    QString gezeigt_;                 // the voucher number the box showed at the save in hand
    std::optional<QString> vergeben_; // the voucher number the save in hand stores
    bool uebernehmen_ = false;        // the next new booking takes the carried-over entries
    std::array<QLabel*, 7> label3_{};
    std::array<QLabel*, 7> label4_{};
    QLabel* jahrLabel_ = nullptr;
    QLabel* waehrungLabel_ = nullptr;
    QLabel* dNamePanel_ = nullptr;
    QLabel* dSatzPanel_ = nullptr;
    QLabel* infoPanel_ = nullptr;
    QCalendarWidget* monthView_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* seekButton_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QTimer* saldenTakt_ = nullptr; // steps the building of the kept balances while it runs
    bool geschlossen_ = false;
    bool geoeffnet_ = false;
};

} // namespace zv::kasse
