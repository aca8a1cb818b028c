#pragma once

#include "app/KundenInp.h"
#include "app/state/fixed_lists.h"
#include "app/dialogs/frmDlgOpen.h"
#include "app/state/global_state.h"
#include "app/state/migration_hooks.h"
#include "app/state/program_end.h"
#include "app/state/settings_files.h"
#include "app/state/window_registry.h"
#include "platform/db/database/database.h"
#include "platform/runtime/sequential_file.h"
#include "platform/ui/messages/scripted_responder.h"
#include "schema/firm_database.h"
#include "stub_customer_half.h"
#include "support/temp_folder.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

namespace zv::test
{

// Plays the user's part in the program's file dialog: each time a file dialog shows, it is answered
// with the next path of the script (typed into the path box, then "Öffnen"/"Speichern") or, for
// nothing, cancelled. The captions of the dialogs shown are recorded.
class DateiDialogSkript
{
  public:
    explicit DateiDialogSkript(std::deque<std::optional<QString>> antworten)
        : antworten_(std::move(antworten))
    {
        QObject::connect(&uhr_, &QTimer::timeout, [this] { beantworte(); });
        uhr_.start(5);
    }
    QStringList titel;
    QStringList filter;

  private:
    void beantworte()
    {
        auto* dialog = qobject_cast<frmDlgOpen*>(QApplication::activeModalWidget());
        if (!dialog || dialog == beantwortet_ || antworten_.empty())
            return;
        beantwortet_ = dialog;
        titel << dialog->windowTitle();
        filter << G().DateiDialog_Filter;
        const std::optional<QString> antwort = antworten_.front();
        antworten_.pop_front();
        if (antwort) {
            dialog->Text1->setText(*antwort);
            dialog->OpenButton->click();
        } else {
            dialog->CancelButton->click();
        }
    }

    std::deque<std::optional<QString>> antworten_;
    QTimer uhr_;
    QPointer<QWidget> beantwortet_;
};

// A fresh program folder (the about box switched off for the start), a folder for firm databases,
// every message box recorded, the end of the program recorded instead of done, no registered windows;
// the main window's record half is the logging stub.
class MainWindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        clearWindowRegistry();
        clearAltdatenImporte();
        fuelleFesteListen(G());
        G().Homewaehrung = QStringLiteral("EUR");
        G().Format_Menge = G().Format_Preis = QStringLiteral("#,##0.00");
        G().AppPfad = programm.path();
        schreibeCopyrightConf(false);
        vorherigesEnde_ = setProgrammEndeHandler([this](int code) { beendet = code; });
        registerCustomerRecordHalfFactory([](QWidget* parent) { return new Protokollhaelfte(parent); });
    }
    void TearDown() override
    {
        fenster.reset();
        setProgrammEndeHandler(vorherigesEnde_);
        clearWindowRegistry();
        clearAltdatenImporte();
        registerCustomerRecordHalfFactory({});
        resetGlobalState();
    }

    KundenInp& starte()
    {
        fenster = std::make_unique<KundenInp>();
        return *fenster;
    }

    // A firm database in the data folder with customers of the given names (Name_Firma), numbered
    // from 1; returned closed.
    QString firma(const QString& datei, const QStringList& kunden = {})
    {
        const QString pfad = daten.file(datei);
        db::Database db = schema::createFirmDatabase(pfad);
        int nummer = 1;
        for (const QString& name : kunden)
            db.execute(QStringLiteral("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma) VALUES (?, ?)"),
                       {nummer++, name});
        return pfad;
    }

    void startdatei(const QString& pfad) { schreibeStartdatei(pfad); }

    // Runs a registered window under the name and counts its calls.
    int& registriere(const QString& name)
    {
        int& aufrufe = aufrufe_[name];
        registerWindow(name, [&aufrufe](QWidget*) { ++aufrufe; });
        return aufrufe;
    }

    void menue(const QString& name) { fenster->Aktion(name)->trigger(); }
    // The stub record half of the started window.
    Protokollhaelfte& haelfte() const { return dynamic_cast<Protokollhaelfte&>(*fenster->Kundenhaelfte()); }

    TempFolder programm;
    TempFolder daten;
    ui::ScriptedResponder boxes;
    std::unique_ptr<KundenInp> fenster;
    std::optional<int> beendet;

  private:
    ProgrammEndeHandler vorherigesEnde_;
    std::map<QString, int> aufrufe_;
};

} // namespace zv::test
