#pragma once

#include "masterdata/mitarbeiter_regeln.h"
#include "platform/db/recordset.h"
#include "platform/record/record_session.h"
#include "platform/ui/record_window.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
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

// The employee window "Mitarbeiter/Verkäufer": one employee of Mitarbeiter_Tabelle at a time in the
// 33 boxes Text1(0..32) (the combo boxes 8, 9, 10, 18, 19, 22, 23 and 31 among them), browsed in the
// order of Sortfolge_Mitarbeiter, found by the quick search, added, changed, saved with its stamps
// and its lasting GUID, and deleted. The employees and the mode are the window's record session;
// the rules of a save live in mitarbeiter::Mitarbeiterregeln.
class VerkInp : public QDialog, public ui::RecordWindow
{
    Q_OBJECT

  public:
    explicit VerkInp(QWidget* parent = nullptr);
    ~VerkInp() override;

    void ShowCurrentRecord();
    void Clear_DataFields();
    void SortDaten();
    void ListAdressen();
    void Print_Adressetikett();
    void EMailDaten();
    void SerienMail();
    void Gruppennamen();
    void Stichworte();
    void FeldnamenAendern();
    void Etiketten_Auswahl();
    void Listen_Auswahl();
    void Formular_Auswahl();
    // Reads "m_sort.cnf" into Sortfolge_Mitarbeiter; a text naming other than the employees' fields
    // falls back to the default order with a message.
    static void Load_Sort_Conf();
    static void Save_Sort_Conf(const QString& ausdruck);

    // Runs a command as its menu item, toolbar button or key does (the object name of its action).
    void Befehl(const QString& name);

    // Widgets, for tests and for the print dialogs that read the address boxes.
    QWidget* Text1(int box) const { return boxes_.at(std::size_t(box)); }
    QString boxText(int box) const;
    QLabel* Beschriftung(int box) const { return labels_.at(std::size_t(box)); }
    QComboBox* Combo2() const { return combo2_; }
    QLineEdit* Text3() const { return text3_; }
    QLabel* Label4() const { return label4_; }
    QLabel* Datensatz_Label() const { return datensatzLabel_; }
    QLabel* Label3(int i) const { return label3_.at(std::size_t(i)); }
    QWidget* ElasticOne6() const { return elasticOne6_; }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* EMailButton() const { return emailButton_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    QMenuBar* Menue() const { return menuBar_; }
    QAction* aktion(const QString& name) const { return aktionen_.value(name); }
    report::ReportControl* ListLabel1() const { return listLabel1_; }
    // The key of the employee shown (empty when none is current).
    QString aktuelleNummer() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

  private:
    // The record window's hooks.
    void showCurrentRow() override { ShowCurrentRecord(); }
    void clearFields() override { Clear_DataFields(); }
    void showMode() override;
    void showCount() override;
    void focusFirstBox() override;
    void newRowBegun() override;
    QWidget* refusedBox(int box) override { return box >= 0 ? boxes_.at(std::size_t(box)) : nullptr; }

    void buildBoxes();
    void buildMenus();
    void buildToolbar();
    void buildLayout();
    void ladeBanken();
    void ladeListe(int box, const QString& tabelle, const QString& index);
    void ladeBeschriftungen();
    void oeffneMitarbeiter();
    void setBoxText(int box, const QString& text);
    void zeigeSortierung();
    void schnellsucheAusfuehren();
    void oeffneOderMelde(const QString& fenster, const QString& fehltText);
    void druckdialog(const QString& fenster);
    bool windowKey(int key);
    mitarbeiter::Eingabe eingabe() const;

    // Entry rules of the boxes.
    int boxOf(QObject* watched) const;
    bool tasteGedrueckt(int box, QKeyEvent* event);
    bool tasteLosgelassen(int box, QKeyEvent* event);
    void boxVerlassen(int box);
    void bankGewaehlt(int index);

    mitarbeiter::Mitarbeiterregeln regeln_;
    std::array<QWidget*, mitarbeiter::Anzahl_Boxen> boxes_{};
    std::array<QLabel*, mitarbeiter::Anzahl_Boxen> labels_{};
    std::array<QLabel*, 2> label3_{};
    QComboBox* combo2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLabel* label4_ = nullptr;
    QLabel* datensatzLabel_ = nullptr;
    QWidget* elasticOne6_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* emailButton_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QHash<QString, QAction*> aktionen_;
    QHash<QString, std::function<void()>> befehle_;
    report::ReportControl* listLabel1_ = nullptr;
    bool regelLaeuft_ = false;
};

} // namespace zv
