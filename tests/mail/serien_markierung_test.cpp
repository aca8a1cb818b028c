// The serial mail with the master data's marking grid and saved-filter editors behind it: only the
// customers marked in the grid get the mail.
#include "app/state/window_registry.h"
#include "mail/MailAusw.h"
#include "mail/serien_versand.h"
#include "mail_fixture.h"
#include "masterdata/selection/PrintAusw.h"
#include "masterdata/masterdata_registration.h"
#include "platform/ui/grid/bound_grid.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zv::test
{
namespace
{

class SerienMarkierungTest : public MailTest
{
  protected:
    void SetUp() override
    {
        MailTest::SetUp();
        registerMasterdataWindows();
        for (int k = 1; k <= 5; ++k)
            execute(
                "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, E_Mail, Statist1) VALUES (?, ?, ?, 1)",
                {QString::number(k), QStringLiteral("Firma %1").arg(k),
                 QStringLiteral("kunde%1@beispiel.de").arg(k)});
    }
    void TearDown() override
    {
        clearWindowRegistry();
        MailTest::TearDown();
    }
};

TEST_F(SerienMarkierungTest, TheMailGoesToTheCustomersMarkedInTheGridOnly)
{
    SmtpTestServer server(SmtpTestServer::Mode::Plain);
    smtpGlobale(server);
    G().SMTP_Benutzername.clear();
    dialogs.next([](QDialog& dialog) {
        auto& raster = dynamic_cast<PrintAusw3&>(dialog);
        auto* grid = raster.sevgrid1;
        ASSERT_EQ(grid->gridModel().rowCount(), 5);
        for (const auto& [zeile, taste] : {std::pair{1, Qt::NoModifier}, std::pair{3, Qt::ControlModifier}})
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, taste,
                              grid->visualRect(grid->model()->index(zeile, 1)).center());
        QTest::mouseClick(raster.PrintButton, Qt::LeftButton);
    });
    MailAusw w(customerKind());
    w.Text1->setText("Neuheiten");
    w.Text2->setPlainText("Hallo");
    QTest::mouseClick(w.Option1[1], Qt::LeftButton);
    QTest::mouseClick(w.PrintButton, Qt::LeftButton);

    EXPECT_EQ(dialogs.shown(), QStringList{"Datensätze auswählen"});
    QStringList empfaenger;
    for (const QJsonObject& mail : server.received())
        empfaenger << mail["rcpt_tos"].toArray().at(0).toString();
    EXPECT_EQ(empfaenger, (QStringList{"kunde2@beispiel.de", "kunde4@beispiel.de"}));
    EXPECT_EQ(rows("SELECT Kundennummer FROM Kunden_Tabelle WHERE Statist1 = 1 ORDER BY Kundennummer"),
              (QStringList{"2", "4"}))
        << "the marks stay stored";
}

TEST_F(SerienMarkierungTest, TheFilterButtonsOpenTheSavedFilterEditorsOfCustomersAndEmployees)
{
    const std::pair<const MasterDataKind*, const char*> arten[] = {{&customerKind(), "Filter_Kunden"},
                                                                   {&employeeKind(), "Filter_Mitarbeiter"}};
    for (const auto& [art, name] : arten) {
        SCOPED_TRACE(name);
        QString geoeffnet;
        dialogs.next([&geoeffnet](QDialog& dialog) { geoeffnet = dialog.objectName(); });
        MailAusw w(*art);
        QTest::mouseClick(w.Command2, Qt::LeftButton);
        EXPECT_EQ(geoeffnet, QString::fromLatin1(name));
    }
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
}

} // namespace
} // namespace zv::test
