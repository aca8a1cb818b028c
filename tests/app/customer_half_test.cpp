#include "main_window_test_support.h"

#include "app/KundenInp.h"
#include "app/customer_panel_hook.h"
#include "platform/db/recordset.h"

#include <QComboBox>
#include <QLabel>
#include <QToolBar>
#include <QtTest/QTest>

namespace zv
{
namespace
{

// A record half that logs what the main window asks of it and browses the customers by number.
class Protokollhaelfte : public CustomerRecordHalf
{
  public:
    using CustomerRecordHalf::CustomerRecordHalf;

    QStringList aufrufe;

    void InitDaten_Kunden() override { aufrufe << "InitDaten_Kunden"; }
    void Oeffne_Kunden() override
    {
        aufrufe << "Oeffne_Kunden";
        kunden_ = G().FirmenDB->openDynaset("Kunden_Tabelle", {}, "[Kundennummer]");
        if (kunden_->RecordCount() > 0)
            kunden_->MoveFirst();
        Q_EMIT recordCountTextChanged(QStringLiteral("Datensätze: %1").arg(kunden_->RecordCount()));
    }
    void Schliesse_Kunden() override
    {
        aufrufe << "Schliesse_Kunden";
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
    void Suche_Beenden() override
    {
        aufrufe << "Suche_Beenden";
        Q_EMIT searchModeChanged(false, {});
    }
    void EMailDaten() override { aufrufe << "EMailDaten"; }
    void Banken_Neu_Laden() override { aufrufe << "Banken_Neu_Laden"; }
    void Load_Sort_Conf() override { aufrufe << "Load_Sort_Conf"; }
    void Save_Sort_Conf(const QString&) override { aufrufe << "Save_Sort_Conf"; }
    void Load_Feldname_Conf() override { aufrufe << "Load_Feldname_Conf"; }
    void Save_Feldname_Conf() override { aufrufe << "Save_Feldname_Conf"; }

  private:
    std::unique_ptr<db::Recordset> kunden_;
};

// The main window with a registered record half and a firm of three customers open.
class CustomerHalfTest : public test::MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        registerCustomerRecordHalfFactory([](QWidget* parent) { return new Protokollhaelfte(parent); });
        startdatei(firma("Firma.mdb", {"Ahrens", "Berger", "Claasen"}));
        starte().show();
        haelfte = dynamic_cast<Protokollhaelfte*>(fenster->Kundenhaelfte());
        ASSERT_NE(haelfte, nullptr);
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        registerCustomerRecordHalfFactory({});
    }

    Protokollhaelfte* haelfte = nullptr;
};

TEST_F(CustomerHalfTest, TheHalfFillsTheCustomerAreaAndLoadsWithTheFirm)
{
    EXPECT_EQ(haelfte->parentWidget(), fenster->Kundenbereich);
    EXPECT_TRUE(fenster->Combo2->isHidden());
    EXPECT_TRUE(fenster->Label4->isHidden());
    EXPECT_EQ(haelfte->aufrufe,
              QStringList({"Load_Sort_Conf", "InitDaten_Kunden", "Oeffne_Kunden", "Load_Feldname_Conf"}));
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 3");
    EXPECT_EQ(fenster->Kunden_Recordset(), haelfte->Kunden_Recordset());
}

TEST_F(CustomerHalfTest, MenuToolbarAndKeysRunTheHalfsProcedures)
{
    haelfte->aufrufe.clear();
    for (const char* befehl : {"mnuWorkEditKunde", "mnuWorkViewKunden", "mnuVendrakAng",
                               "mnuVendrakSammelNeu", "BestellKey", "FirstKey", "LastKey"})
        menue(befehl);
    QTest::keyRelease(fenster.get(), Qt::Key_PageUp);
    QTest::keyRelease(fenster.get(), Qt::Key_F4);

    EXPECT_EQ(haelfte->aufrufe,
              QStringList({"EditDaten", "ViewDaten", "AngebotDaten", "Sammelrechnung", "BestellDaten",
                           "FirstDaten", "LastDaten", "PrevDaten", "ViewDaten"}));
    EXPECT_TRUE(fenster->Aktion("AddKey")->isEnabled());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(CustomerHalfTest, CommandsForTheCurrentCustomerTakeTheHalfsCustomer)
{
    QString kunde;
    registerWindow("KontaktInp", [&](QWidget*) { kunde = G().Kontakt_Kundennummer; });
    fenster->Befehle_Aktualisieren();

    menue("NextKey");
    menue("KontaktKey");

    EXPECT_EQ(kunde, "2");
}

TEST_F(CustomerHalfTest, AddAndSearchLockTheMenuAndShowTheSearch)
{
    menue("AddKey");
    EXPECT_FALSE(fenster->Aktion("mnuKunden")->isEnabled());
    EXPECT_FALSE(fenster->Toolbar1->isEnabled());
    haelfte->CancelDaten();
    EXPECT_TRUE(fenster->Aktion("mnuKunden")->isEnabled());

    menue("SeekKey");
    EXPECT_TRUE(fenster->Aktion("BreakKey")->isVisible());
    EXPECT_EQ(fenster->InfoPanel->text(), "Suche nach Datensätzen");
    menue("BreakKey");
    EXPECT_TRUE(haelfte->aufrufe.contains("Suche_Beenden"));
    EXPECT_FALSE(fenster->Aktion("BreakKey")->isVisible());
    EXPECT_EQ(fenster->InfoPanel->text(), "");
}

TEST_F(CustomerHalfTest, ClosingSavesTheQuickSearchAndClosesTheCustomersBeforeTheFirm)
{
    haelfte->aufrufe.clear();
    boxes.answer(ui::MessageButton::No);

    fenster->close();

    EXPECT_EQ(haelfte->aufrufe, QStringList({"Save_Feldname_Conf", "Schliesse_Kunden"}));
    EXPECT_FALSE(G().DB_Offen);
}

} // namespace
} // namespace zv
