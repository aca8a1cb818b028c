// Commands of one window that open a window of another folder, with every window registered as
// main.cpp registers them.
#include "app/main_window_test_support.h"

#include "platform/ui/messages/modal_dialog.h"
#include "program/alle_fenster.h"

#include <QDialog>

namespace zv::test
{
namespace
{

class FensterUebergreifend : public MainWindowTest
{
  protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        registriereAlleFenster();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        registerCustomerRecordHalfFactory({});
    }
    ui::ModalResponder dialogs;
};

TEST_F(FensterUebergreifend, TheEmployeeWindowsSerialMailOpensOnTheEmployees)
{
    const QString datei = firma("Firma.mdb", {"Adler"});
    {
        db::Database db = db::Database::open(datei);
        db.execute("INSERT INTO Mitarbeiter_Tabelle (Mitarbeiternummer, Name, E_Mail) VALUES ('1', 'Berg', "
                   "'berg@example.org')");
    }
    startdatei(datei);
    KundenInp& haupt = starte();
    G().SMTP_Versender = QStringLiteral("firma@example.org");
    QString geoeffnet;
    dialogs.next([&](QDialog& verk) {
        QAction* serienmail = nullptr;
        for (QAction* a : verk.findChildren<QAction*>()) {
            if (a->objectName() == QLatin1String("mnuStammSerienMail"))
                serienmail = a;
        }
        ASSERT_NE(serienmail, nullptr);
        serienmail->trigger();
    });
    dialogs.next([&](QDialog& mail) { geoeffnet = mail.objectName(); });
    openWindow(QStringLiteral("mnuStammVerkäufer"), &haupt);
    EXPECT_EQ(dialogs.shown(), (QStringList{"Mitarbeiter/Verkäufer", "Serien- E-Mails versenden"}));
    EXPECT_EQ(geoeffnet, "MailAusw2");
    EXPECT_EQ(boxes.shownTexts(), QStringList{});
}

} // namespace
} // namespace zv::test
