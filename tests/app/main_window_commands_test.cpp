#include "main_window_test_support.h"

#include "app/KundenInp.h"
#include "app/state/firm_session.h"
#include "platform/db/recordset/recordset.h"
#include "support/desktop.h"

#include <QFile>
#include <QLabel>
#include <QTest>

namespace zv
{
namespace
{

// The main window with a firm of one customer open.
class MainCommandTest : public test::MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        startdatei(firma("Firma.mdb", {"Ahrens"}));
        starte();
        ASSERT_TRUE(G().DB_Offen);
    }

    // Registers a settings editor that changes its table as the user would.
    void editor(const QString& name, const QString& sql)
    {
        registerWindow(name, [sql](QWidget*) { G().FirmenDB->execute(sql); });
        fenster->befehleAktualisieren();
    }
};

TEST_F(MainCommandTest, SettingsEditorsAreFollowedByAReloadOfWhatTheyChanged)
{
    editor("mnuStammSMTP",
           "INSERT INTO SMTP_Tabelle (Servername, Serverport, SSL) VALUES ('smtp.firma.de', 587, 1)");
    editor("mnuStammWerbung", "INSERT INTO Werbung_Tabelle (Werbetext) VALUES ('Sommerpreise!')");
    editor("mnuWorkUmsatz", "INSERT INTO Ust_Tabelle (Bezeichnung, Kurzbezeichnung, Steuersatz, In_Hundert) "
                            "VALUES ('voll', 'v', '19,00', 0)");
    editor("mnuWorkAnreden", "INSERT INTO Anrede_Tabelle (Anrede) VALUES ('Firma')");
    int geladen = 0;
    QObject::connect(fenster.get(), &KundenInp::firmendatenGeladen, [&] { ++geladen; });

    for (const char* befehl : {"mnuStammSMTP", "mnuStammWerbung", "mnuWorkUmsatz", "mnuWorkAnreden"})
        menue(befehl);

    const GlobalState& g = G();
    EXPECT_EQ(g.SMTP_Servername, "smtp.firma.de");
    EXPECT_EQ(g.SMTP_Serverport, "587");
    EXPECT_EQ(g.SMTP_SSL, 1);
    EXPECT_EQ(g.Akt_Werbetext, "Sommerpreise!");
    EXPECT_EQ(g.Steuersaetze[2].Bezeichnung, "voll");
    EXPECT_EQ(fenster->Auswahllisten().Anreden, QStringList{"Firma"});
    EXPECT_EQ(geladen, 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainCommandTest, LabelsAndListsGetTheCurrentCustomer)
{
    QStringList gedruckt;
    for (const char* name : {"mnuWorkEtk", "mnuWorkListen"})
        registerWindow(name, [&](QWidget*) { gedruckt << G().Druck_Datensatz; });
    fenster->befehleAktualisieren();

    menue("mnuWorkEtk");
    fenster->Kunden_Recordset()->MoveNext(); // no current customer, but the table has rows
    menue("mnuWorkListen");
    EXPECT_EQ(gedruckt, QStringList({"1", ""}));

    G().FirmenDB->execute("DELETE FROM Kunden_Tabelle");
    menue("mnuWorkEtk");
    EXPECT_EQ(gedruckt.size(), 2);
    EXPECT_EQ(boxes.shownTexts(), QStringList{"Noch kein Datensatz eingegeben"});
    EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::Information);
}

TEST_F(MainCommandTest, TheCurrentCustomersOrdersGetTheCustomerShownOrNone)
{
    QList<std::optional<QString>> uebergeben;
    registerWindow("mnuListVendrak5", [&](QWidget*) { uebergeben << listenkunde(); });
    fenster->befehleAktualisieren();

    menue("mnuListVendrak5");
    fenster->Kunden_Recordset()->MoveNext(); // no current customer, but the table has rows
    menue("mnuListVendrak5");
    ASSERT_EQ(uebergeben.size(), 2);
    EXPECT_EQ(uebergeben[0], std::optional<QString>(QStringLiteral("1")));
    EXPECT_EQ(G().Akt_Kundennummer, "1");
    EXPECT_EQ(uebergeben[1], std::nullopt);
}

TEST_F(MainCommandTest, LettersNeedACustomerAndOpenForCustomers)
{
    int aufrufmodus = -1;
    registerWindow("mnuWorkBriefe1", [&](QWidget*) { aufrufmodus = G().Aufrufmodus; });
    fenster->befehleAktualisieren();

    menue("mnuWorkBriefe1");
    EXPECT_EQ(aufrufmodus, 1);

    aufrufmodus = -1;
    G().FirmenDB->execute("DELETE FROM Kunden_Tabelle");
    menue("mnuWorkBriefe1");
    EXPECT_EQ(aufrufmodus, -1);
    EXPECT_EQ(boxes.shownTexts(), QStringList{"Noch kein Kunden-Datensatz eingegeben"});
    EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::None);
}

// Every request for a manual answers: F1, "Handbuch" and "Hilfe zum Designer" each say that the
// manual is missing, and where it belongs, or that the desktop has no program to show it.
TEST_F(MainCommandTest, ManualsOpenFromTheProgramFolderOrSayWhyNotAtEveryRequest)
{
    test::Desktop desktop;
    const QString handbuchFehlt =
        "Das Handbuch „Handbuch.pdf“ fehlt; es gehört in den Programmordner " + programm.path() + ".";
    QTest::keyClick(fenster.get(), Qt::Key_F1);
    menue("mnuSonstHand");
    menue("mnuSonstDesigner");
    QTest::keyClick(fenster.get(), Qt::Key_F1);
    EXPECT_EQ(boxes.shownTexts(),
              (QStringList{handbuchFehlt, handbuchFehlt,
                           "Das Handbuch „Designer.pdf“ fehlt; es gehört in den Programmordner " +
                               programm.path() + ".",
                           handbuchFehlt}));
    EXPECT_TRUE(desktop.gezeigt.isEmpty());

    boxes.clearShown();
    const QString handbuch = programm.write("Handbuch.pdf", "%PDF-1.4\n");
    desktop.nimmt = false;
    QTest::keyClick(fenster.get(), Qt::Key_F1);
    menue("mnuSonstHand");
    const QString keinProgramm = "Kein Programm zum Öffnen der Datei „" + handbuch +
                                 "“ gefunden; öffnen Sie sie mit einem Programm Ihrer Wahl.";
    EXPECT_EQ(boxes.shownTexts(), (QStringList{keinProgramm, keinProgramm}));
    EXPECT_EQ(desktop.gezeigt, (QStringList{handbuch, handbuch}));

    boxes.clearShown();
    desktop.nimmt = true;
    QTest::keyClick(fenster.get(), Qt::Key_F1);
    EXPECT_TRUE(boxes.shownTexts().isEmpty());
    EXPECT_EQ(desktop.gezeigt.size(), 3);
}

TEST_F(MainCommandTest, TheTextEditorIsTheDesktopsProgramForTheChosenTextFile)
{
    test::Desktop desktop;
    const QString text = daten.file("Notiz.txt");
    test::DateiDialogSkript dialog({text});

    menue("mnuWorkWordpad");

    EXPECT_EQ(dialog.titel, QStringList{"Öffne Datei"});
    EXPECT_EQ(dialog.filter, QStringList{"*.txt"});
    EXPECT_TRUE(QFile::exists(text));
    EXPECT_EQ(desktop.gezeigt, QStringList{text});
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A desktop without a program for text files says so.
    desktop.nimmt = false;
    test::DateiDialogSkript nochmal({text});
    menue("mnuWorkWordpad");
    EXPECT_EQ(desktop.gezeigt, (QStringList{text, text}));
    EXPECT_EQ(boxes.shownTexts(), QStringList{"Kein Programm zum Bearbeiten von Textdateien gefunden"});
}

using StartSettingsTest = test::MainWindowTest;

TEST_F(StartSettingsTest, ASettingThatFailsToLoadIsReportedAndTheFirmStaysOpen)
{
    const QString pfad = firma("Firma.mdb", {"Ahrens"});
    {
        db::Database db = db::Database::open(pfad);
        db.execute("DELETE FROM KundenAusbl_Tabelle WHERE rowid > 10");
    }
    startdatei(pfad);

    starte();

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().front().text.contains("Nicht geladen: ausgeblendete Felder\r\nNumber: 3021"));
    EXPECT_TRUE(G().DB_Offen);
    EXPECT_EQ(fenster->DSatzPanel->text(), "Datensätze: 1");
}

} // namespace
} // namespace zv
