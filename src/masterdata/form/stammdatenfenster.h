#pragma once

#include "masterdata/form/feldraster.h"
#include "masterdata/form/satzformular.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QMenuBar;
class QPushButton;
class QToolBar;

namespace zv
{

namespace report
{
class ReportControl;
}

struct MasterDataKind;

// Where the record windows part ways; the defaults are the supplier's and the employee's.
struct Fensterverhalten {
    bool escapeSchliesst = false;   // Esc without a record in hand closes the window
    bool sitzungBleibt = false;     // the records stay with the window when it is closed
    bool tastenNurMitFirma = false; // the window's keys rest while no firm is open
};

// The frame of a master-data record window that is a dialog of its own (suppliers, employees): the
// entry boxes of the record form with their entry keys, the quick search, the buttons below the boxes, the
// window's keys while it browses, the mode shown in boxes, bars and menus, the mail and print hand-overs and
// closing with the question. The window gives its layout, its menus and toolbar (in the command table), its
// hooks and its kind.
class Stammdatenfenster : public QDialog, public Satzformular
{
    Q_OBJECT

  public:
    ~Stammdatenfenster() override;

    // Runs a command as its menu item, toolbar button or key does (the object name of its action).
    void Befehl(const QString& name) { commands().run(name); }
    void EMailDaten() { mailDaten(); }
    // The print dialogs of the menu "&Formulare" for the record shown.
    void Etiketten_Auswahl() { druckdialog(druckVorsilbe_ + QLatin1String("Etiketten")); }
    void Listen_Auswahl() { druckdialog(druckVorsilbe_ + QLatin1String("Listen")); }
    void Formular_Auswahl() { druckdialog(druckVorsilbe_ + QLatin1String("Formulare")); }
    // The address label of the record shown.
    void Print_Adressetikett();

    // Widgets, for tests and for the print dialogs that read the address boxes.
    QToolBar* Toolbar1() const { return toolbar_; }
    QMenuBar* Menue() const { return menuBar_; }
    QAction* aktion(const QString& name) const { return commands().action(name); }
    report::ReportControl* ListLabel1() const { return listLabel1_; }
    // The key of the record shown (empty when none is current).
    QString aktuelleNummer() const;

    // Esc: with `Fensterverhalten::escapeSchliesst` a record in hand is cancelled, else the window closed.
    void reject() override;

  protected:
    Stammdatenfenster(QWidget* parent, const MasterDataKind& kind, Boxen boxen,
                      Fensterverhalten verhalten = {});

    // The record menu: add, edit, delete, sort, overview and the browsing steps, each item named
    // after the menu ("mnuLieferantAdd" …), and the window's own items where it gives them.
    struct Satzmenue {
        QString name;
        QString titel;
        std::function<void()> sortieren;
        std::function<void()> ueberblick;
        QString satz = QStringLiteral("Datensatz");     // "Erster Datensatz" …
        std::optional<ui::CommandEntry> alleLoeschen{}; // after "&Löschen"
        std::optional<ui::CommandEntry> suchen{};       // after "Sortieren"
        int trennerAlle = 1;                            // a separator before every n-th item
    };
    ui::CommandEntry satzmenue(const Satzmenue& menue);
    void baueSatzmenue(const QString& menue, const QString& titel, std::function<void()> sortieren,
                       std::function<void()> ueberblick);
    // The menu "&Formulare": the print dialogs "<vorsilbe>Etiketten", "<vorsilbe>Listen" and, with a
    // third number, "<vorsilbe>Formulare", their items "mnuFormPrint<n>" with the numbers given and
    // `textVorsilbe` before their texts; then the window's `weitere` items.
    struct Druckmenue {
        QString vorsilbe;
        std::vector<int> nummern;
        QString textVorsilbe{};
        std::vector<ui::CommandEntry> weitere{};
        int trennerAlle = 1;
    };
    ui::CommandEntry druckmenue(const Druckmenue& menue);
    void baueDruckmenue(const QString& vorsilbe, const std::array<int, 3>& nummern);
    // The menu bar and toolbar, empty, with the runner that wraps every command.
    void baueLeisten();
    // After a command the window takes the focus itself while it is shown, or with `aktivieren`
    // becomes the active window again with the focus where it was; never after "EndKey" and `ausser`.
    struct Rueckkehr {
        bool aktivieren = false;
        QString ausser = QStringLiteral("mnuBeenden");
    };
    void kehreNachBefehlZurueck(const Rueckkehr& rueckkehr);
    // The toolbar's commands beyond browsing and editing, each button only where it is given, and
    // how the toolbar looks.
    struct Werkzeuge {
        std::function<void()> suchen{};
        std::function<void()> sortieren{};
        std::function<void()> ueberblick{};
        std::function<void()> etikett{};
        std::function<void()> sucheBeenden{};
        bool speichern = false; // "Daten abspeichern", a button without a command of its own
        bool kalender = true;
        bool stilbilder = false; // the style's own pictures instead of the icon theme's
        int bildgroesse = 0;     // the pictures' size in pixels; 0: the style's
        // Keys that run a command while the window browses, beside the browsing keys.
        std::vector<std::pair<int, const char*>> tasten{};
        bool satzTasten = false; // F2 to F5: the record menu's add, edit, delete and overview
        bool handbuch = false;   // F1 runs the command "Handbuch", the program's manual
    };
    // The toolbar (save, add, edit, delete, search, sort, overview, label, calendar, browsing, back
    // and the end of a search, hidden), the browsing keys Home, Page Up, Page Down and End and the
    // window's other keys (after the record menu, whose items the keys F2 to F5 run).
    void fuelleWerkzeugleiste(const Werkzeuge& werkzeuge);
    // The keyboard help shown by the command `befehl`: the manual's key, the kind's own keys, the
    // lines every record window shows and the kind's lines after them (`MasterDataKind::keyboardHelp`).
    void setzeTastenhilfe(const QString& befehl,
                          std::function<void(QWidget* parent, const ui::KeyboardHelp& hilfe)> zeigen);
    // The quick search's fields: the kind's, the chosen one preselected.
    void fuelleSchnellsuche();
    // The window's column: the menu bar, the toolbar and what the window adds, `abstand` apart.
    QVBoxLayout* baueHauptspalte(int abstand);
    // Nothing that comes and goes with the mode moves the boxes (the toolbar neither).
    void behalteGroesseVerborgen();

    // Opens a window of another part of the program, or says that it is not available yet.
    void oeffneOderMelde(const QString& fenster, const QString& fehltText);
    // A print dialog for the record shown, after the checks that a firm is open and a record stored.
    void druckdialog(const QString& fenster);

    // The record window's hooks. The mode shown: the boxes on or off (those that only show stay
    // off) with the groups beside them, the toolbar, the buttons and the quick search's bar, every
    // menu of the menu bar.
    void showMode() override;
    void searchModeSwitched(bool on) override;

    // A key of the browsing window (true: taken).
    virtual bool windowKey(int key);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

    const MasterDataKind& kind_;
    const Fensterverhalten verhalten_;
    report::ReportControl* listLabel1_ = nullptr;
    QString druckVorsilbe_;
    QString satzmenue_; // the record menu's name
    QToolBar* toolbar_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

} // namespace zv
