#pragma once

#include "app/state/customer_panel_hook.h"
#include "app/state/global_state.h"
#include "masterdata/customers/kunden_bankanzeige.h"
#include "masterdata/customers/kunden_speichern.h"
#include "masterdata/form/satzformular.h"
#include "platform/record/record_session.h"

#include <QString>
#include <optional>

class QCheckBox;

namespace zv
{

// The customer record half of the main window: the 37 boxes Text1(0..36) of one customer of
// Kunden_Tabelle, the check box "Kunde sperren", the date labels, the quick search and the sort
// caption, with the commands that the main window's menu, toolbar and keys run by name. The
// customers, the mode and the search are its record session (one per firm database); the customer
// shown is always the current record of the session's record set, Kunden_Recordset.
class KundenMaske : public CustomerRecordHalf, public Satzformular
{
    Q_OBJECT

  public:
    explicit KundenMaske(QWidget* parent = nullptr);

    void InitDaten_Kunden(const Kunden_Auswahllisten& listen) override;
    void oeffneKunden() override;
    void schliesseKunden() override;
    void firmenteilNeuLaden(Firmenteil teil) override;
    db::Recordset* Kunden_Recordset() const override { return recordsetOrNull(); }
    void ShowCurrent_Kunden_Record() override;
    ui::CommandTable& befehle() override { return commands(); }
    bool mayClose() override { return RecordWindow::mayClose(); }

    // What the bank check shows, for tests.
    const kunden::Bankanzeige& bankanzeige() const { return *bank_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The record window's hooks.
    void showCurrentRow() override { ShowCurrent_Kunden_Record(); }
    void clearFields() override;
    void showMode() override; // boxes, block mark and edit lock as the session's mode says
    void anzahlGezeigt(const QString& text) override { Q_EMIT recordCountTextChanged(text); }
    void searchModeSwitched(bool aktiv) override
    {
        Q_EMIT searchModeChanged(aktiv, aktiv ? QStringLiteral("Suche nach Datensätzen") : QString());
    }
    bool schnellsucheBeginnt() override { return G().DB_Offen; } // no quick search while no firm is open
    bool beforeAdd() override;
    void newRowBegun() override;
    void editBegins() override { regeln_.bearbeitungBeginnt(boxText(kunden::Kundennummer)); }

    void buildBoxes();
    void buildLayout();
    kunden::Kundeneingabe eingabe() const;
    void baueBefehle();
    // The lists, the bank names or the captions of the firm's settings in their boxes.
    void zeigeFirmenteil(const Kunden_Auswahllisten& listen, Firmenteil teil);

    // Entry rules of the boxes.
    void boxVerlassen(int box) override;

    QCheckBox* check1_ = nullptr;
    std::optional<kunden::Bankanzeige> bank_; // the bank line and the pictures beside IBAN and BIC

    kunden::Kundenregeln regeln_;
    std::optional<qint64> neueNummer_; // the number proposed for the customer being added
};

} // namespace zv
