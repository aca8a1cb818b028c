#pragma once

#include "masterdata/lieferanten_regeln.h"
#include "platform/db/recordset.h"
#include "platform/record/record_session.h"
#include "platform/ui/record_window.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QToolBar;

namespace zv
{

namespace report
{
class ReportControl;
}

// The supplier window "Lieferanten": one supplier of Lieferanten_Tabelle at a time in the 31 boxes
// Text1(0..30) (the combo boxes 23, 27, 28 and 29 among them), browsed in the order of
// Sortfolge_Lieferanten or, in search mode, over the suppliers that meet the search; added, changed,
// saved (a changed number carried into the articles in the same transaction) and deleted. The
// suppliers, the mode and the search are the window's record session.
class LieferantInp : public QDialog, public ui::RecordWindow, private record::RecordHooks
{
    Q_OBJECT

  public:
    explicit LieferantInp(QWidget* parent = nullptr);
    ~LieferantInp() override;

    void ShowCurrent_Kunden_Record();
    void Clear_Kunden_DataFields();
    void SeekDaten();
    void SortDaten();
    void ListAdressen();
    void Print_Adressetikett();
    void BestellDaten();
    void BestellUeberblick();
    void EMailDaten();
    void Etiketten_Auswahl();
    void Listen_Auswahl();
    void Formular_Auswahl();
    void sucheBeenden();
    // The window's record set opened anew in Sortfolge_Lieferanten, on its first supplier (at load).
    void oeffneLieferanten();
    // Reads "LSort.cnf" into Sortfolge_Lieferanten (a missing file leaves it as it was).
    static void Load_SortConf();

    // Runs a command as its menu item, toolbar button or key does (the object name of its action).
    void Befehl(const QString& name) { commands().run(name); }

    // Widgets, for tests.
    QWidget* Text1(int box) const { return boxes_.at(std::size_t(box)); }
    QString boxText(int box) const;
    QComboBox* Combo2() const { return combo2_; }
    QLineEdit* Text3() const { return text3_; }
    QWidget* ElasticOne6() const { return elasticOne6_; }
    QGroupBox* Frame1() const { return frame1_; }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* EMailButton() const { return emailButton_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    QMenuBar* Menue() const { return menuBar_; }
    QAction* aktion(const QString& name) const { return commands().action(name); }
    db::Recordset* Lieferanten_Recordset() const
    {
        return session() ? session()->recordsetOrNull() : nullptr;
    }
    QString Suchbedingung() const { return session() ? session()->criterion() : QString(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

  private:
    // The session's hooks.
    std::optional<record::Refusal> checkRow() override;
    void copyToRow(db::Recordset& row, bool adding) override;
    void afterWrite(db::Database& db) override;

    // The record window's hooks.
    void showCurrentRow() override { ShowCurrent_Kunden_Record(); }
    void clearFields() override { Clear_Kunden_DataFields(); }
    void showMode() override;
    void focusFirstBox() override;
    QWidget* refusedBox(int box) override { return boxes_.at(std::size_t(box)); }
    void editBegins() override;
    void searchModeSwitched(bool on) override;

    void buildBoxes();
    void buildMenus();
    void buildToolbar();
    void buildLayout();
    void ladeListen();
    void setBoxText(int box, const QString& text);
    void zeigeSortierung();
    void schnellsucheAusfuehren();
    void neuSortiert(); // the record set again in Sortfolge_Lieferanten, on its first supplier
    // Opens a window of another part of the program, or says that it is not available yet.
    void oeffneOderMelde(const QString& fenster, const QString& fehltText);
    // The same after the check that a firm database is open ("Noch keine Datenbank geladen").
    void oeffneMitFirma(const QString& fenster, const char* fehltText);
    void druckdialog(const QString& fenster);
    bool windowKey(int key);

    // Entry rules of the boxes.
    int boxOf(QObject* watched) const;
    bool tasteGedrueckt(int box, QKeyEvent* event);
    bool tasteLosgelassen(int box, QKeyEvent* event);
    void boxVerlassen(int box);
    void bankGewaehlt(int index);

    std::array<QWidget*, lieferanten::Anzahl_Boxen> boxes_{};
    QComboBox* combo2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QWidget* elasticOne6_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* emailButton_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    report::ReportControl* listLabel1_ = nullptr;

    QString alteLieferantennummer_; // Alte_Lieferantennummer: the number shown when a change began
    bool regelLaeuft_ = false;
};

} // namespace zv
