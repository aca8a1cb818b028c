#pragma once

#include "app/state/customer_panel_hook.h"
#include "app/firm_database_commands.h"
#include "app/state/global_state.h"
#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/editing/command_table.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace zv::test
{

// A record half that logs what the main window asks of it and browses the customers in the
// default sort.
class Protokollhaelfte : public CustomerRecordHalf
{
  public:
    explicit Protokollhaelfte(QWidget* parent) : CustomerRecordHalf(parent), befehle_(*this)
    {
        for (const char* name :
             {"FirstDaten", "PrevDaten", "LastDaten", "EditDaten", "DelDaten", "SortDaten", "ViewDaten",
              "AngebotDaten", "Load_Sort_Conf", "Load_Feldname_Conf", "Save_Feldname_Conf"})
            befehl(name, {});
        befehl("NextDaten", [this] { kunden_->MoveNext(); });
        befehl("AddDaten", [this] { Q_EMIT windowLockChanged(true); });
        befehl("SeekDaten",
               [this] { Q_EMIT searchModeChanged(true, QStringLiteral("Suche nach Datensätzen")); });
        befehl("sucheBeenden", [this] { Q_EMIT searchModeChanged(false, {}); });
        befehle_.addCommand(QStringLiteral("BestellDaten"), [this] {
            aufrufe << (G().Beleg_Sammelrechnung ? "Sammelrechnung" : "BestellDaten");
        });
    }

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
    void firmenteilNeuLaden(Firmenteil) override { aufrufe << "firmenteilNeuLaden"; }
    db::Recordset* Kunden_Recordset() const override { return kunden_.get(); }
    void ShowCurrent_Kunden_Record() override { aufrufe << "ShowCurrent_Kunden_Record"; }
    ui::CommandTable& befehle() override { return befehle_; }
    void CancelDaten()
    {
        aufrufe << "CancelDaten";
        Q_EMIT windowLockChanged(false);
    }

  private:
    // A command that logs its name, then does `tun`.
    void befehl(const char* name, std::function<void()> tun)
    {
        befehle_.addCommand(QString::fromLatin1(name), [this, name, tun = std::move(tun)] {
            aufrufe << QString::fromLatin1(name);
            if (tun)
                tun();
        });
    }

    ui::CommandTable befehle_;
    std::unique_ptr<db::Recordset> kunden_;
};

} // namespace zv::test
