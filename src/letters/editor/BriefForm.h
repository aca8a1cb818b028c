#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class QCheckBox;
class QComboBox;
class QMenuBar;
class QRadioButton;
class QToolBar;

namespace zv::db
{
class Recordset;
}
namespace zv::ui
{
class CommandTable;
}

namespace zv::briefe
{

class HighEdit;

// How the letter window was opened: from the main menu for letters to any customer (1, modeless),
// or from a document's print dialog for that document's customer with a letter layout (3, modal).
// The window keeps the mode it was opened in.
struct Briefauftrag {
    int modus = 1;
    QString kundennummer; // mode 3: the document's customer
    QString briefDatei;   // mode 3: the layout, read in the native format
};

// The letter window: the editor control with one data field per customer field, the window's own
// customers (browsed, re-sorted), the letter files, printing, serial letters and every command of
// its menus and toolbar. A letter is never given up unsaved against the user's will: after "Ja" to
// the save question a command goes on only when the letter was saved.
class BriefForm : public QDialog
{
    Q_OBJECT

  public:
    explicit BriefForm(const Briefauftrag& auftrag, QWidget* parent = nullptr);
    ~BriefForm() override;

    int modus() const { return modus_; }
    HighEdit* highEdit() const { return edit_; }
    ui::CommandTable& commands() const { return *commands_; }
    QComboBox* Combo1() const { return combo1_; }
    QCheckBox* cbEditable() const { return cbEditable_; }
    QCheckBox* cbFixedSize() const { return cbFixedSize_; }
    QToolBar* Toolbar1() const { return toolbar1_; }
    QMenuBar* menuBar() const { return menuBar_; }
    bool unbenannt() const { return unbenannt_; }
    // The field texts of the customer the window stands on (empty without one).
    QStringList aktuelleWerte() const { return werte_; }

    // The file and print commands.
    void Datei_Neu();
    void Datei_Oeffnen();
    bool Datei_Speichern();
    bool Datei_Speichern_Unter();
    void Datei_Drucken();
    void Seitenansicht();
    void Adressen_Sortieren();
    void Serienbriefe();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void baueFenster();
    void baueMenues();
    void baueWerkzeugleiste();
    void lade(const Briefauftrag& auftrag);
    void Titel_Setzen(bool untitled);
    void zeigeWerte();
    void feldEinfuegen(int index);
    // The save question; true when the command may go on.
    bool fragSpeichern(bool neuGeladenZaehlt);
    bool speichereUnter(const QString& pfad);
    void blaettern(const QString& taste);
    void oeffneMenue(const QString& menue);
    void kopfFuss();
    void steuerzeichen(bool an);
    void tippeText(const QString& text);
    void zeigeTabellendialog();

    int modus_ = 1;
    std::unique_ptr<ui::CommandTable> commands_;
    std::unique_ptr<db::Recordset> kunden_;
    QStringList werte_;
    HighEdit* edit_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QToolBar* toolbar1_ = nullptr;
    QWidget* feldleiste_ = nullptr; // ElasticOne3
    QComboBox* combo1_ = nullptr;
    QCheckBox* cbVisible_ = nullptr;
    QCheckBox* cbEditable_ = nullptr;
    QCheckBox* cbFixedSize_ = nullptr;
    QRadioButton* rbLeft_ = nullptr;
    QRadioButton* rbRight_ = nullptr;
    bool unbenannt_ = true;
    bool neuGeladen_ = true;
    bool aktiviert_ = false;
    bool kopfFussSichtbar_ = false;
    bool schliessenErlaubt_ = false;
};

// The window for the main menu's "&Briefe" (one window, modeless) and for a document's form choice
// (modal): registered under "mnuWorkBriefe1" and "BriefForm".
void registerLetterWindows();

} // namespace zv::briefe
