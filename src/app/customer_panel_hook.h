#pragma once

#include "app/firm_settings.h"

#include <QString>
#include <QWidget>
#include <functional>

namespace zv::db
{
class Recordset;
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

    // The customer record set, on the customer shown (nullptr while none is open); the main
    // window's commands for the current customer (contacts, labels, lists) read it.
    virtual db::Recordset* Kunden_Recordset() const { return nullptr; }

    // Display.
    virtual void ShowCurrent_Kunden_Record() = 0;
    virtual void Clear_Kunden_DataFields() = 0;

    // Browse, record commands, search, sort, overview, documents; all trap their errors.
    virtual void FirstDaten() = 0;
    virtual void PrevDaten() = 0;
    virtual void NextDaten() = 0;
    virtual void LastDaten() = 0;
    virtual void AddDaten() = 0;
    virtual void EditDaten() = 0;
    virtual void SaveDaten() = 0;
    virtual void CancelDaten() = 0;
    virtual void DelDaten() = 0;
    // Before the main window goes: with a customer in hand, whether to save it, drop it or stay.
    // False when the window is to stay.
    virtual bool mayClose() { return true; }
    virtual void SeekDaten() = 0;
    virtual void SortDaten() = 0;
    virtual void ViewDaten() = 0;
    virtual void AngebotDaten() = 0;
    virtual void BestellDaten() = 0; // the caller sets Beleg_Sammelrechnung first
    virtual void sucheBeenden() = 0; // the toolbar button BreakKey
    virtual void EMailDaten() = 0;
    // After the firm's bank connections were edited ("Banknamen"): Firmenbanken and the list of the
    // Bank box read again, the current customer shown anew.
    virtual void bankenNeuLaden() = 0;

    // Settings files of the program folder.
    virtual void Load_Sort_Conf() = 0;
    virtual void Save_Sort_Conf(const QString& sortierung) = 0;
    virtual void Load_Feldname_Conf() = 0;
    virtual void Save_Feldname_Conf() = 0;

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
