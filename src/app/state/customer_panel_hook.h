#pragma once

#include "app/state/firm_settings.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace zv::db
{
class Recordset;
}

namespace zv::ui
{
class CommandTable;
}

// The customer record half of the main window. The main window (this folder) shows the customer
// record but must not know the master-data folder that builds it: that folder registers a factory
// here at start-up, and the main window creates the record half through it, places the widget and
// calls its commands from its menu, toolbar and keys.
namespace zv
{

class CustomerRecordHalf : public QWidget
{
    Q_OBJECT

  public:
    using QWidget::QWidget;
    ~CustomerRecordHalf() override;

    // Per firm database: shows the choice lists and bank names the main window loaded, and the free
    // captions of Freifelder_Kunden (the customer steps of InitDaten; the half reads none of these
    // tables itself); then oeffneKunden opens the customer record set in name order with its
    // count, on the first customer. schliesseKunden closes the record set before the firm database
    // closes.
    virtual void InitDaten_Kunden(const Kunden_Auswahllisten& listen) = 0;
    virtual void oeffneKunden() = 0;
    virtual void schliesseKunden() = 0;
    // After an editor of the firm's settings: the part read again through the firm settings' loader
    // (back to its default, then loaded) and shown, the lists and bank names with the current
    // customer anew; the hide marks take effect with the next add or edit. Throws what fails.
    virtual void firmenteilNeuLaden(Firmenteil teil) = 0;

    // The customer record set, on the customer shown (nullptr while none is open); the main
    // window's commands for the current customer (contacts, labels, lists) read it.
    virtual db::Recordset* Kunden_Recordset() const { return nullptr; }
    virtual void ShowCurrent_Kunden_Record() = 0;

    // The half's commands by name, each trapping its errors: those the main window's menu, toolbar
    // and keys run (FirstDaten, PrevDaten, NextDaten, LastDaten, AddDaten, EditDaten, DelDaten,
    // SeekDaten, SortDaten, ViewDaten, AngebotDaten, BestellDaten after the caller set
    // Beleg_Sammelrechnung, sucheBeenden for the toolbar button BreakKey) and the settings files of
    // the program folder (Load_Sort_Conf, Load_Feldname_Conf, Save_Feldname_Conf).
    virtual ui::CommandTable& befehle() = 0;
    // Before the main window goes: with a customer in hand, whether to save it, drop it or stay.
    // False when the window is to stay.
    virtual bool mayClose() { return true; }

  Q_SIGNALS:
    // Add or edit began (true) or ended (false): the main window disables (enables) its ten menu-bar
    // items and its toolbar.
    void windowLockChanged(bool locked);
    // Search mode began or ended: the main window shows (hides) BreakKey and writes the text into
    // its InfoPanel ("Suche nach Datensätzen" or the empty text).
    void searchModeChanged(bool active, const QString& infoText);
    // The text of the status panel DSatzPanel ("Datensätze: " and the count).
    void recordCountTextChanged(const QString& text);
    // The main window should run its SMTP settings command (the e-mail button found no sender).
    void smtpSettingsRequested();
};

using CustomerRecordHalfFactory = std::function<CustomerRecordHalf*(QWidget* parent)>;

// Registers the factory (a second registration replaces the first; an empty function removes it).
void registerCustomerRecordHalfFactory(CustomerRecordHalfFactory factory);

// A new record half owned by `parent`, or nullptr when no factory is registered.
CustomerRecordHalf* createCustomerRecordHalf(QWidget* parent);

} // namespace zv
