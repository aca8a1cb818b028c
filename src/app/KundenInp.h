#pragma once

#include "app/state/firm_settings.h"

#include <QHash>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QToolBar;

namespace zv::db
{
class Database;
class Recordset;
} // namespace zv::db

namespace zv
{

class CustomerRecordHalf;

// The main window: the program's shell and its customer window, captioned "Zorbel-Vendrak". Its
// load opens the firm database named in the start file and the postal-code database; its menu,
// toolbar and keys reach every other window; closing it closes the databases and offers a backup.
//
// The customer record itself (the 37 customer fields and the customer procedures AddDaten,
// FirstDaten, ...) is not part of the shell: the record half registered with
// registerCustomerRecordHalfFactory fills the area `Kundenbereich` and runs them; the window cannot
// be built without one (std::logic_error).
class KundenInp : public QMainWindow
{
    Q_OBJECT

  public:
    explicit KundenInp(QWidget* parent = nullptr);
    ~KundenInp() override;

    // ---- Controls ----
    QLabel* DNameLabel = nullptr;     // path of the open firm database
    QWidget* ElasticOne1 = nullptr;   // the background panel
    QWidget* Kundenbereich = nullptr; // the place of the customer record
    QToolBar* Toolbar1 = nullptr;
    QLabel* DSatzPanel = nullptr; // status-bar panels
    QLabel* WochentagPanel = nullptr;
    QLabel* DatumPanel = nullptr;
    QLabel* ZeitPanel = nullptr;
    QLabel* InfoPanel = nullptr;

    // The customers, on the customer shown, open while a firm database is open; nullptr otherwise.
    db::Recordset* Kunden_Recordset() const;
    // The record half in `Kundenbereich`.
    CustomerRecordHalf* Kundenhaelfte() const { return Kundenhaelfte_; }
    // The choice lists of the customer fields of the open firm (InitDaten).
    const Kunden_Auswahllisten& Auswahllisten() const { return Auswahllisten_; }
    int Aktivierungszaehler() const { return Aktivierungszaehler_; }

    // The QAction of a menu item (by control name) or of a toolbar button (by key).
    QAction* Aktion(const QString& name) const;

    // Runs a command of the menu (control name) or the toolbar (key): the rule "Noch keine
    // Datenbank geladen" for commands that need a firm database, the command, the main window
    // takes the focus again. A command whose window is not there does nothing.
    void Befehl(const QString& name);

    // Enables every command whose window or procedure is there now (registered later windows too).
    void befehleAktualisieren();
    // While a customer is added or edited: the ten items of the menu bar and the toolbar disabled.
    void befehleSperren(bool gesperrt);
    // Search mode of the customers: shows "BreakKey" and "Suche nach Datensätzen" in InfoPanel,
    // or hides it and empties the panel.
    void suchmodusAnzeigen(bool aktiv);

    // ---- Procedures of the window ----
    void InitDaten();
    void Load_Farbe_Conf();
    void Load_Sort_Conf();
    void Load_Feldname_Conf();
    void Save_Feldname_Conf();
    void Check_Copyright_Einblenden();
    // Shows the current customer; the record half does the showing (kundeAnzeigen is emitted).
    void ShowCurrent_Kunden_Record();
    // Opens the customers in name order, shows the count and the first one; with `schnellsuche`
    // refills the quick-search field list too.
    void kundenansichtAktualisieren(bool schnellsuche);
    void ReadHandbuch();

    // ---- Database commands ----
    void datenbankLaden();
    void datenbankErstellen();
    void aktiveDatei();
    void pfadLoeschen();
    void neuesJahr();
    void Komprimieren();

  Q_SIGNALS:
    // The per-firm state was (re)loaded: choice lists, captions, hide flags.
    void firmendatenGeladen();
    // The current customer of Kunden_Recordset is to be shown (none: empty fields).
    void kundeAnzeigen();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void baueFenster();
    void baueBefehle();
    void Form_Load();
    bool ladeFirmendatenbankBeimStart();
    // Opens the firm database, its price mode, currency, per-firm state, advertising text and
    // customers; throws what fails.
    void oeffneFirma(const QString& pfad);
    void Form_Activate();
    void Form_Unload();
    bool Taste(int taste);
    void schliesseFirma();
    void schliesseKunden();
    // After a command failed with a firm database open: its customers shown, the commands updated.
    void ansichtNachFehler();
    // A new business year that was not completed: its file removed, the old firm open again.
    void verwirfNeuesJahr(const QString& neu, const QString& alt);
    void zeigeFarbe();
    void uebernimmFirmeneinstellungen(const std::vector<Firmenteil>& teile);
    bool befehlVerfuegbar(const QString& name) const;
    bool hatKundendaten() const;
    void Briefe();
    void Druckauswahl(const QString& fenster);
    // "Vendräke des aktuellen Kunden": hands the customer shown (or none) to the list's command.
    void Kundenliste();
    void Bestellung(bool sammelrechnung);
    void Kontakte();
    void Texteditor();
    void Kalender();

    bool Kundenprozedur(const QString& name);
    void verbindeKundenhaelfte();

    CustomerRecordHalf* Kundenhaelfte_ = nullptr;
    Kunden_Auswahllisten Auswahllisten_;
    int Aktivierungszaehler_ = 0;
    QHash<QString, std::function<void()>> eigeneBefehle_; // commands the window runs itself
    QHash<QString, std::function<void()>> nachher_;       // what runs after a registered window
    QHash<QString, QAction*> aktionen_;
    bool gesperrt_ = false; // a customer is added or edited
};

} // namespace zv
