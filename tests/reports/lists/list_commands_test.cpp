// The commands of the "Listen" menu: their checks and messages, their dialogs, and the report
// window they open with the answer of the dialog.
#include "listen_fixture.h"

#include "app/dialogs/DatumAusw.h"
#include "app/state/firm_session.h"
#include "app/state/global_state.h"
#include "app/state/window_registry.h"
#include "platform/canvas/document.h"
#include "platform/canvas/surface.h"
#include "reports/lists/ListWindow.h"
#include "reports/lists/list_reports_registration.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zv::test
{
namespace
{

// Drives the menu commands by name through the window registry. A command runs its dialogs inside
// openWindow, so the answers have to be queued beforehand, in the order the dialogs will appear:
// first the period, then the report window.
class Listenbefehle : public ListenTest
{
  protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        clearWindowRegistry();
        registerListReports();
    }
    void TearDown() override
    {
        // Registered functions may refer to local variables of the test just finished, so they are
        // dropped before the next one.
        clearWindowRegistry();
        ListenTest::TearDown();
    }
    // Answers the period dialog with the two dates and "&Weiter".
    void zeitraum(const QString& von, const QString& bis)
    {
        // The dates are captured by value: the function runs only when the dialog opens, after the
        // strings passed in may be gone. The cast to a reference throws if another dialog comes up
        // in its place.
        dialogs.next([von, bis](QDialog& shown) {
            auto& dialog = dynamic_cast<DatumAusw&>(shown);
            dialog.Text1[0]->setText(von);
            dialog.Text1[1]->setText(bis);
            QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        });
    }
    // Keeps the texts of the report window that opens next, page by page, and closes it.
    void berichtLesen()
    {
        dialogs.next([this](QDialog& shown) {
            auto& fenster = dynamic_cast<ListWindow&>(shown);
            fenster_ = fenster.objectName();
            // The texts are collected before the click on the end button, while the window still
            // holds its document. They are added to texte_, so a test reading two reports would
            // find both in it.
            for (int seite = 0; seite < fenster.vp().document().pageCount(); ++seite)
                texte_ << fenster.vp().document().page(seite).texts();
            QTest::mouseClick(fenster.EndButton(), Qt::LeftButton);
        });
    }
    QString fenster_;
    QStringList texte_;
};

// One command that lacks its data: what the firm holds beforehand and the single message expected.
struct Pruefungsfall {
    const char* menuepunkt;
    const char* vorher; // SQL that fills the firm before the command, or nullptr
    const char* meldung;
};

// GoogleTest finds this by its name in the type's own namespace and prints the menu item for a
// failed case instead of the bytes of the struct.
void PrintTo(const Pruefungsfall& fall, std::ostream* os)
{
    *os << fall.menuepunkt;
}

class Datenpruefung : public Listenbefehle, public ::testing::WithParamInterface<Pruefungsfall>
{
};

TEST_P(Datenpruefung, ACommandWithoutItsDataSaysSoAndAsksNothing)
{
    if (GetParam().vorher)
        execute(GetParam().vorher);
    ASSERT_TRUE(openWindow(GetParam().menuepunkt, nullptr));
    // Comparing the whole list also rules out a second message. openWindow returns true although
    // the command refuses, so its result says nothing about a report having opened.
    EXPECT_EQ(meldungen(), QStringList{GetParam().meldung});
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// For commands that check articles first and invoices second: with one article the first check
// passes and the second speaks.
constexpr const char* kEinArtikel = "INSERT INTO Artikel_Tabelle (Bestellnummer) VALUES ('A1')";
// A paid order, so that a command looking for open ones finds none. It has kind 2, so it does not
// count as a quote for mnuListAng1 either.
constexpr const char* kBezahlt =
    "INSERT INTO Rechnung_Tabelle (Rechnungsnummer, VendrakArt, Bezahlt) VALUES ('R1', 2, 1)";
// The last argument names each case after its menu item. GoogleTest wants these names unique and
// made of letters and digits, so a second case for the same command would need a different name.
INSTANTIATE_TEST_SUITE_P(
    Menue, Datenpruefung,
    ::testing::Values(Pruefungsfall{"mnuListArt1", nullptr, "Keine Artikel gefunden"},
                      Pruefungsfall{"mnuListArt3", kEinArtikel, "Keine Rechnungen gefunden"},
                      Pruefungsfall{"mnuListArt7", kEinArtikel, "Keine Rechnungen gefunden"},
                      Pruefungsfall{"mnuListArt4", nullptr, "Keine Artikel gefunden"},
                      Pruefungsfall{"mnuListArt5", nullptr, "Keine Artikel gefunden"},
                      Pruefungsfall{"mnuListArt6", nullptr, "Keine Artikel gefunden"},
                      Pruefungsfall{"mnuListKunde1", nullptr, "Kein Kunde gefunden"},
                      Pruefungsfall{"mnuListKunde2", nullptr, "Kein Kunde gefunden"},
                      Pruefungsfall{"mnuListLiefer1", nullptr, "Kein Lieferant gefunden"},
                      Pruefungsfall{"mnuListLiefer2", nullptr, "Kein Lieferant gefunden"},
                      Pruefungsfall{"mnuListVendrak3", nullptr, "Keine Rechnungen gefunden"},
                      Pruefungsfall{"mnuListVendrak4", nullptr, "Keine Rechnungen gefunden"},
                      Pruefungsfall{"mnuListVendrakMwstDetail", nullptr, "Keine Rechnungen gefunden"},
                      Pruefungsfall{"mnuListVendrak1", kBezahlt, "Keine offenen Rechnungen gefunden"},
                      Pruefungsfall{"mnuListVendak2", kBezahlt, "Keine offenen Rechnungen gefunden"},
                      Pruefungsfall{"mnuListVendrak6", nullptr, "Keine Rechnungen gefunden"},
                      Pruefungsfall{"mnuListAng1", kBezahlt, "Keine Angebote gefunden"}),
    [](const auto& info) { return std::string(info.param.menuepunkt); });

TEST_F(Listenbefehle, WithoutAFirmEveryCommandRefuses)
{
    G().DB_Offen = false;
    for (const char* punkt : {"mnuListArt1", "mnuListKunden", "mnuListProvision1", "mnuListVendrak5"}) {
        // Empties the messages of the previous command; the comparison expects exactly one.
        boxes.clearShown();
        ASSERT_TRUE(openWindow(punkt, nullptr));
        EXPECT_EQ(meldungen(), QStringList{"Noch keine Datenbank geladen"}) << punkt;
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Listenbefehle, PeriodDialogCancelledOpensNoReport)
{
    // Without a document the command would stop at its own check and never reach the dialog.
    beleg({.nummer = "R1", .datum = {2017, 3, 5}, .brutto = "1,00"});
    dialogs.next([](QDialog& dialog) { dialog.reject(); });
    openWindow("mnuListVendrak3", nullptr);
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(G().Dialog_Ergebnis, 0);
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Listenbefehle, TheOrderListShowsThePeriodAnsweredInTheDialog)
{
    // R1 is unpaid, which is why the open amount equals the total of 119,00. R2 lies a year after
    // the period, so neither its name nor its 1,00 may appear.
    beleg({.nummer = "R1",
           .datum = {2017, 3, 5},
           .kunde = "K1",
           .name = "Meier",
           .bezahlt = 0,
           .brutto = "119,00"});
    beleg({.nummer = "R2", .datum = {2018, 3, 5}, .kunde = "K2", .name = "Später", .brutto = "1,00"});
    positionWieGespeichert("R1");
    positionWieGespeichert("R2");
    zeitraum("01.01.2017", "31.12.2017");
    berichtLesen();
    openWindow("mnuListVendrak3", nullptr);
    EXPECT_EQ(fenster_, "VSVendrak3");
    EXPECT_TRUE(texte_.contains("Alle Vendräke nach Datum sortiert vom 01.01.2017 bis zum 31.12.2017"));
    EXPECT_TRUE(texte_.contains("Meier"));
    EXPECT_FALSE(texte_.contains("Später"));
    EXPECT_TRUE(texte_.contains("Gesamt-Betrag:          119,00"));
    EXPECT_TRUE(texte_.contains("davon offen:            119,00"));
}

TEST_F(Listenbefehle, APeriodWithoutDocumentsSaysSoInAnEmptyWindow)
{
    // The document gets the command past its first check, so the message comes from the period
    // chosen and not from an empty firm. The report window opens all the same, and without any
    // text.
    beleg({.nummer = "R1", .datum = {2017, 3, 5}, .brutto = "1,00"});
    zeitraum("01.01.2020", "31.12.2020");
    berichtLesen();
    openWindow("mnuListVendrak6", nullptr);
    EXPECT_EQ(fenster_, "VSVendrak6");
    EXPECT_TRUE(texte_.isEmpty());
    EXPECT_EQ(meldungen(), QStringList{"Keine Datensätze gefunden"});
}

TEST_F(Listenbefehle, OrdersOfTheCurrentCustomerNeedACustomerShownAndItsOrders)
{
    // The command goes through three stages: no customer shown, a customer with nothing but a
    // quote, and a customer with an order. Neither refusal opens a dialog, so the answers are
    // queued only for the last stage.
    uebergibListenkunde(std::nullopt);
    openWindow("mnuListVendrak5", nullptr);
    EXPECT_EQ(meldungen(), QStringList{"Zuerst einen Datensatz auswählen"});

    boxes.clearShown();
    kunde("K1", "Meier");
    uebergibListenkunde(QStringLiteral("K1"));
    EXPECT_EQ(G().Akt_Kundennummer, "K1");
    // Kind 1 is a quote, so K1 still has no order.
    beleg({.art = 1, .nummer = "A1", .datum = {2017, 3, 5}, .kunde = "K1"});
    openWindow("mnuListVendrak5", nullptr);
    EXPECT_EQ(meldungen(), QStringList{"Keine Rechnungen gefunden"});

    boxes.clearShown();
    beleg({.nummer = "R1", .datum = {2017, 3, 5}, .kunde = "K1", .name = "Meier"});
    position({.beleg = "R1", .artikel = "A1", .menge = "3", .brutto = "30,00", .bezeichnung = "Schraube"});
    zeitraum("01.01.2017", "31.12.2017");
    berichtLesen();
    openWindow("mnuListVendrak5", nullptr);
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_EQ(fenster_, "VSVendrak5");
    EXPECT_TRUE(texte_.contains("Kunden-Nr.: K1"));
    EXPECT_TRUE(texte_.contains("Schraube"));
    EXPECT_TRUE(texte_.contains("Gesamt-Betrag: 30,00"));
}

TEST_F(Listenbefehle, CancellingTheArticlePickerAsksNoPeriod)
{
    // An article left from an earlier choice. Cancelling has to clear it, or a later step could
    // take it for the current answer.
    G().Auswahl_Artikel = QStringLiteral("alt");
    dialogs.next([](QDialog& dialog) { dialog.reject(); });
    openWindow("mnuListKunden", nullptr);
    // Just the picker was shown; a period dialog after it would make two.
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(G().Auswahl_Artikel.isEmpty());
    EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Listenbefehle, CommissionSaysWhyWithoutTheEmployeesOwnWindows)
{
    // SetUp registers the list reports alone, so the windows for choosing an employee and for the
    // commission report are absent, and the command says so.
    openWindow("mnuListProvision1", nullptr);
    EXPECT_EQ(meldungen(), QStringList{"Die Provisionsabrechnung ist noch nicht verfügbar."});
}

TEST_F(Listenbefehle, CommissionChecksTheEmployeeChosen)
{
    execute("INSERT INTO Mitarbeiter_Tabelle (GUID_IdentNr, Name, Provision) VALUES ('{G1}', 'Huber', '5')");
    // Stands in for the employee dialog: it stores the employee chosen and sets the result to 1,
    // as against the 0 a cancelled dialog leaves.
    registerWindow("VerkAusw", [](QWidget*) {
        G().Auswahl_Mitarbeiter = QStringLiteral("{G1}");
        G().Dialog_Ergebnis = 1;
    });
    bool bericht = false;
    // Notes only that the report was asked for. It holds a reference to the local variable, so it
    // must not run after this test.
    registerWindow("VSProvision1", [&bericht](QWidget*) { bericht = true; });
    openWindow("mnuListProvision1", nullptr);
    EXPECT_EQ(meldungen(), QStringList{"Für den Kunden ist keine 'Provision auf' eingegeben"});

    boxes.clearShown();
    // With the basis filled in, the next check has its turn. The commission falls due on payment
    // and the one order is unpaid, hence the message about paid invoices and still no report.
    execute("UPDATE Mitarbeiter_Tabelle SET Provision_auf = 'Nettobetrag', Faellig_bei = 'Bezahlung'");
    execute("INSERT INTO Rechnung_Tabelle (Rechnungsnummer, VendrakArt, Bezahlt, GUID_IdentNr) VALUES "
            "('R1', 2, 0, '{G1}')");
    openWindow("mnuListProvision1", nullptr);
    EXPECT_EQ(meldungen(), QStringList{"Keine (bezahlten) Rechnungen für diesen Mitarbeiter gefunden"});
    EXPECT_FALSE(bericht);

    boxes.clearShown();
    // Payment is the only thing changed, so it alone makes the difference between the refusal and
    // the report.
    execute("UPDATE Rechnung_Tabelle SET Bezahlt = 1");
    openWindow("mnuListProvision1", nullptr);
    EXPECT_TRUE(meldungen().isEmpty());
    EXPECT_TRUE(bericht);
}

} // namespace
} // namespace zv::test
