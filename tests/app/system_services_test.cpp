#include "app/state/global_state.h"
#include "app/state/system_services.h"
#include "platform/bank/bank_kit.h"
#include "platform/ui/messages/scripted_responder.h"
#include "support/temp_folder.h"

#include <QDesktopServices>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

namespace zv
{
namespace
{

TEST(GetGuid, ThirtyEightCharactersInBracesAndNeverTheSame)
{
    const QRegularExpression form("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$");
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        const QString guid = Get_GUID();
        EXPECT_EQ(guid.size(), 38);
        EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100);
}

// Takes the place of the desktop's program for local files.
class FileOpener : public QObject
{
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

class ShowHilfeTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        G().AppPfad = folder.path();
        QDesktopServices::setUrlHandler("file", &opener, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler("file");
        resetGlobalState();
    }

    test::TempFolder folder;
    FileOpener opener;
    ui::ScriptedResponder boxes;
};

TEST_F(ShowHilfeTest, OpensTheManualOfTheProgramFolder)
{
    const QString handbuch = folder.write("Handbuch.pdf", "%PDF-1.4\n");
    Show_Hilfe(48);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened.first(), QUrl::fromLocalFile(handbuch));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A build without the manual: the first try says once, as information and not as an error, that
// it is missing and where it belongs; the next tries of the run say nothing; the designer's manual
// is said of once on its own.
TEST_F(ShowHilfeTest, AMissingManualIsSaidOnceARunWithTheFolderItBelongsIn)
{
    Show_Hilfe(45);
    Show_Hilfe(48);
    Show_Hilfe(0);
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().icon, ui::MessageIcon::Information);
    EXPECT_EQ(boxes.shown().first().text,
              "Das Handbuch „Handbuch.pdf“ fehlt; es gehört in den Programmordner " + folder.path() + ".");
    oeffneProgrammdokument("Designer.pdf");
    oeffneProgrammdokument("Designer.pdf");
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown().last().text,
              "Das Handbuch „Designer.pdf“ fehlt; es gehört in den Programmordner " + folder.path() + ".");
    // Once it is there, it opens.
    const QString handbuch = folder.write("Handbuch.pdf", "%PDF-1.4\n");
    Show_Hilfe(0);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened.first(), QUrl::fromLocalFile(handbuch));
    EXPECT_EQ(boxes.shown().size(), 2);
}

TEST(InitDta, HandsTheProgramFolderWithATrailingSeparatorToTheBankKit)
{
    resetGlobalState();
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/zorbel-vendrak", "/opt/zorbel-vendrak/"},
        {"/", "/"},
    };
    for (const auto& [appPfad, ordner] : cases) {
        G().AppPfad = appPfad;
        Init_DTA();
        EXPECT_EQ(G().DTA_BLZ_Pfad, ordner);
        EXPECT_EQ(bank::BankKit::dataFolder(), ordner);
    }
    resetGlobalState();
}

} // namespace
} // namespace zv

#include "system_services_test.moc"
