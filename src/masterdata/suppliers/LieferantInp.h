#pragma once

#include "masterdata/suppliers/lieferanten_bestellungen.h"
#include "masterdata/kinds/lieferanten_regeln.h"
#include "masterdata/form/stammdatenfenster.h"
#include "platform/db/recordset/recordset.h"
#include "platform/record/record_session.h"

class QGroupBox;

namespace zv
{

// The supplier window "Lieferanten": one supplier of Lieferanten_Tabelle at a time in the 31 boxes
// Text1(0..30) (the combo boxes 23, 27, 28 and 29 among them), browsed in the order of
// Sortfolge_Lieferanten or, in search mode, over the suppliers that meet the search; added, changed,
// saved (a changed number carried into the articles in the same transaction) and deleted. The
// suppliers, the mode and the search are the window's record session.
class LieferantInp : public Stammdatenfenster, private record::RecordHooks
{
    Q_OBJECT

  public:
    explicit LieferantInp(QWidget* parent = nullptr);

    void ShowCurrent_Kunden_Record();
    void Clear_Kunden_DataFields() { leereBoxen(); }
    void SeekDaten();
    void SortDaten();
    void ListAdressen();
    void BestellDaten() { lieferanten::bestellungEingeben(this, aktuellerLieferant()); }
    void BestellUeberblick() { lieferanten::bestellungenZeigen(this, hasCurrentRow()); }
    void sucheBeenden() { endSearch(); }
    // The window's record set opened anew in Sortfolge_Lieferanten, on its first supplier (at load).
    void oeffneLieferanten();

    // Widgets, for tests.
    QGroupBox* Frame1() const { return frame1_; }
    db::Recordset* Lieferanten_Recordset() const { return recordsetOrNull(); }
    QString Suchbedingung() const { return session() ? session()->criterion() : QString(); }

  private:
    // The session's hooks.
    std::optional<record::Refusal> checkRow() override;
    void copyToRow(db::Recordset& row, bool adding) override;
    void afterWrite(db::Database& db) override;

    // The record window's hooks.
    void showCurrentRow() override { ShowCurrent_Kunden_Record(); }
    void clearFields() override { leereBoxen(); }
    void editBegins() override;
    bool windowKey(int key) override;
    void sortierungZeigen(const QString& text) override;

    void buildMenus();
    void buildToolbar();
    void buildLayout();
    void ladeListen();
    // The supplier shown (nullptr when none is).
    const db::Recordset* aktuellerLieferant() const
    {
        return hasCurrentRow() ? &session()->recordset() : nullptr;
    }

    QGroupBox* frame1_ = nullptr;
    QString alteLieferantennummer_; // Alte_Lieferantennummer: the number shown when a change began
};

} // namespace zv
