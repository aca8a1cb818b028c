#pragma once

#include "app/customer_panel_hook.h"
#include "app/firm_database_commands.h"
#include "app/global_state.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QStringList>
#include <memory>

namespace zv::test
{

// A record half that logs what the main window asks of it and browses the customers in the
// default sort.
class Protokollhaelfte : public CustomerRecordHalf
{
  public:
    using CustomerRecordHalf::CustomerRecordHalf;

    QStringList aufrufe;

    void InitDaten_Kunden(const Kunden_Auswahllisten&) override { aufrufe << "InitDaten_Kunden"; }
    void oeffneKunden() override
    {
        aufrufe << "oeffneKunden";
        kunden_ =
            G().FirmenDB->openDynaset("Kunden_Tabelle", {}, QString::fromLatin1(Kunden_Standardsortierung));
        if (kunden_->RecordCount() > 0)
            kunden_->MoveFirst();
        Q_EMIT recordCountTextChanged(QStringLiteral("Datensätze: %1").arg(kunden_->RecordCount()));
    }
    void schliesseKunden() override
    {
        aufrufe << "schliesseKunden";
        kunden_.reset();
    }
    db::Recordset* Kunden_Recordset() const override { return kunden_.get(); }
    void ShowCurrent_Kunden_Record() override { aufrufe << "ShowCurrent_Kunden_Record"; }
    void Clear_Kunden_DataFields() override { aufrufe << "Clear_Kunden_DataFields"; }
    void FirstDaten() override { aufrufe << "FirstDaten"; }
    void PrevDaten() override { aufrufe << "PrevDaten"; }
    void NextDaten() override
    {
        aufrufe << "NextDaten";
        kunden_->MoveNext();
    }
    void LastDaten() override { aufrufe << "LastDaten"; }
    void AddDaten() override
    {
        aufrufe << "AddDaten";
        Q_EMIT windowLockChanged(true);
    }
    void EditDaten() override { aufrufe << "EditDaten"; }
    void SaveDaten() override { aufrufe << "SaveDaten"; }
    void CancelDaten() override
    {
        aufrufe << "CancelDaten";
        Q_EMIT windowLockChanged(false);
    }
    void DelDaten() override { aufrufe << "DelDaten"; }
    void SeekDaten() override
    {
        aufrufe << "SeekDaten";
        Q_EMIT searchModeChanged(true, QStringLiteral("Suche nach Datensätzen"));
    }
    void SortDaten() override { aufrufe << "SortDaten"; }
    void ViewDaten() override { aufrufe << "ViewDaten"; }
    void AngebotDaten() override { aufrufe << "AngebotDaten"; }
    void BestellDaten() override
    {
        aufrufe << (G().Beleg_Sammelrechnung ? "Sammelrechnung" : "BestellDaten");
    }
    void sucheBeenden() override
    {
        aufrufe << "sucheBeenden";
        Q_EMIT searchModeChanged(false, {});
    }
    void EMailDaten() override { aufrufe << "EMailDaten"; }
    void bankenNeuLaden() override { aufrufe << "bankenNeuLaden"; }
    void Load_Sort_Conf() override { aufrufe << "Load_Sort_Conf"; }
    void Save_Sort_Conf(const QString&) override { aufrufe << "Save_Sort_Conf"; }
    void Load_Feldname_Conf() override { aufrufe << "Load_Feldname_Conf"; }
    void Save_Feldname_Conf() override { aufrufe << "Save_Feldname_Conf"; }

  private:
    std::unique_ptr<db::Recordset> kunden_;
};

} // namespace zv::test
