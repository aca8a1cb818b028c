#pragma once

#include "platform/ui/record_window.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QToolBar;

namespace zv
{

struct MasterDataKind;

// The frame of a master-data record window that is a dialog of its own (suppliers, employees): the
// entry boxes Text1(0..n-1) with their entry keys (Enter and the page keys move, Del empties a list,
// the town from the postal code when a box is left), the bank pick, the quick search, the buttons
// below the boxes, the window's keys while it browses, the mode shown in boxes, bars and menus, the
// mail and print hand-overs and closing with the question. The window gives its layout, its menus
// and toolbar (in the command table), its hooks and its kind.
class Stammdatenfenster : public QDialog, public ui::RecordWindow
{
    Q_OBJECT

  public:
    // What the boxes of a kind are.
    struct Boxen {
        int anzahl = 0;
        int ersteBox = 0; // the page-up key stops here
        int memoBox = 0;  // the multi-line remark, last in the tab order
        std::function<bool(int)> istListe;
        std::function<bool(int)> istEditierbareListe;
        std::function<bool(int)> istGrossschrift = {};
        std::function<int(int)> maximaleLaenge;
        bool textBeimBetretenMarkiert = false; // line edits select their text when entered
        int bankBox = -1;                      // the bank pick fills IBAN and BIC
        int ibanBox = -1;
        int bicBox = -1;
        int mailBox = -1;
        QStringList menues; // off while a row is in hand
        // A box of the window's own making (nullptr: the box of its kind above).
        std::function<QWidget*(int box, QWidget* eltern)> eigeneBox = {};
        // Boxes that only show their value, off in every mode.
        std::function<bool(int)> nurAnzeige = {};
    };

    ~Stammdatenfenster() override;

    // Runs a command as its menu item, toolbar button or key does (the object name of its action).
    void Befehl(const QString& name) { commands().run(name); }
    void EMailDaten();

    // Widgets, for tests and for the print dialogs that read the address boxes.
    QWidget* Text1(int box) const { return boxes_.at(std::size_t(box)); }
    QString boxText(int box) const;
    QComboBox* Combo2() const { return combo2_; }
    QLineEdit* Text3() const { return text3_; }
    QWidget* ElasticOne6() const { return elasticOne6_; }
    QPushButton* SaveButton() const { return saveButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* EMailButton() const { return emailButton_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    QMenuBar* Menue() const { return menuBar_; }
    QAction* aktion(const QString& name) const { return commands().action(name); }
    // The key of the record shown (empty when none is current).
    QString aktuelleNummer() const;

  protected:
    Stammdatenfenster(QWidget* parent, const MasterDataKind& kind, Boxen boxen);

    // The boxes in field order, each given to `dazu` as it is made (a window makes its label there).
    void baueBoxen(const std::function<void(int box, QWidget* widget)>& dazu = {});
    // The boxes [erste, ende) only, in `eltern`, for a window that builds its panes when they are
    // first shown. A box not built yet keeps the text written to it; when it is built later it
    // takes that text and the state of the mode.
    void baueBoxen(int erste, int ende, QWidget* eltern,
                   const std::function<void(int box, QWidget* widget)>& dazu);
    void setzeTabFolge(const std::vector<int>& folge);
    // The quick search's field list and text.
    void baueSchnellsuche();
    // "&Speichern", "&Abbrechen" and the mail button.
    void baueKnoepfe(const QString& mailText, const QString& mailTip = {});
    // The menu bar and toolbar, empty, with the runner that wraps every command.
    void baueLeisten();
    // The toolbar's commands beyond browsing and editing; search and its end only where given.
    struct Werkzeuge {
        std::function<void()> suchen;
        std::function<void()> sortieren;
        std::function<void()> ueberblick;
        std::function<void()> etikett;
        std::function<void()> sucheBeenden;
    };
    // The toolbar (add, edit, delete, search, sort, overview, label, calendar, browsing, back and the
    // end of a search, hidden) and the browsing keys Home, Page Up, Page Down and End.
    void fuelleWerkzeugleiste(const Werkzeuge& werkzeuge);
    // The quick search's fields: the kind's, the chosen one preselected.
    void fuelleSchnellsuche();
    // Nothing that comes and goes with the mode moves the boxes.
    void behalteGroesseVerborgen();

    void setBoxText(int box, const QString& text);
    void leereBoxen();
    // The boxes from the current row; `text` turns a stored value into the box's text.
    void zeigeFelder(const std::function<QString(int box, const QVariant& wert)>& text);
    // Opens a window of another part of the program, or says that it is not available yet.
    void oeffneOderMelde(const QString& fenster, const QString& fehltText);
    // A print dialog for the record shown, after the checks that a firm is open and a record stored.
    void druckdialog(const QString& fenster);
    // The town from the postal code of a land and postal code box pair.
    void ortZurPlz(int landBox, int plzBox, int ortBox);

    // The boxes on while a row is in hand, off else (and those that only show, always).
    void schalteBoxen();

    // The record window's hooks.
    void showMode() override;
    void focusFirstBox() override;
    QWidget* refusedBox(int box) override { return box >= 0 ? boxes_.at(std::size_t(box)) : nullptr; }

    // The window's own hooks: a box left, a printable key typed (true: swallowed), a key of the
    // browsing window (true: taken).
    virtual void boxVerlassen(int /*box*/) {}
    virtual bool zeichenGetippt(int /*box*/, QKeyEvent* /*event*/) { return false; }
    virtual bool windowKey(int key) { return commands().runKey(key); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

    const MasterDataKind& kind_;
    const Boxen boxen_;
    std::vector<QWidget*> boxes_; // a box not built yet is null
    QComboBox* combo2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QWidget* elasticOne6_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* emailButton_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMenuBar* menuBar_ = nullptr;

  private:
    QWidget* boxDerArt(int box, QWidget* eltern) const; // a line, a list or the remark
    int boxOf(QObject* watched) const;
    bool tasteGedrueckt(int box, QKeyEvent* event);
    bool tasteLosgelassen(int box, QKeyEvent* event);
    void bankGewaehlt(int index);
    void schnellsucheAusfuehren();

    bool regelLaeuft_ = false;
    std::vector<QString> ungebaut_; // the texts of the boxes not built yet
};

} // namespace zv
