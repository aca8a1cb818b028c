#include "app/state/global_state.h"
#include "app/state/system_services.h"
#include "platform/bank/bank_kit.h"
#include "platform/ui/messages/scripted_responder.h"
#include "support/desktop.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSet>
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

class ShowHilfeTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        resetGlobalState();
        G().AppPfad = folder.path();
    }
    void TearDown() override { resetGlobalState(); }

    QStringList meldungen() const
    {
        QStringList texte;
        for (const auto& box : boxes.shown()) {
            EXPECT_EQ(box.icon, ui::MessageIcon::Information) << box.text.toStdString();
            texte << box.text;
        }
        return texte;
    }

    test::TempFolder folder;
    test::Desktop desktop;
    ui::ScriptedResponder boxes;
};

TEST_F(ShowHilfeTest, OpensTheManualOfTheProgramFolder)
{
    const QString handbuch = folder.write("Handbuch.pdf", "%PDF-1.4\n");
    Show_Hilfe(48);
    EXPECT_EQ(desktop.gezeigt, QStringList{handbuch});
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A build without the manual: every request says, as information and not as an error, that it is
// missing and where it belongs; the designer's manual alike.
TEST_F(ShowHilfeTest, AMissingManualIsSaidAtEveryRequestWithTheFolderItBelongsIn)
{
    Show_Hilfe(45);
    Show_Hilfe(48);
    Show_Hilfe(0);
    oeffneProgrammdokument("Designer.pdf");
    oeffneProgrammdokument("Designer.pdf");
    EXPECT_TRUE(desktop.gezeigt.isEmpty());
    const QString handbuchFehlt =
        "Das Handbuch „Handbuch.pdf“ fehlt; es gehört in den Programmordner " + folder.path() + ".";
    const QString designerFehlt =
        "Das Handbuch „Designer.pdf“ fehlt; es gehört in den Programmordner " + folder.path() + ".";
    EXPECT_EQ(meldungen(),
              (QStringList{handbuchFehlt, handbuchFehlt, handbuchFehlt, designerFehlt, designerFehlt}));
    // Once it is there, it opens.
    const QString handbuch = folder.write("Handbuch.pdf", "%PDF-1.4\n");
    Show_Hilfe(0);
    EXPECT_EQ(desktop.gezeigt, QStringList{handbuch});
    EXPECT_EQ(boxes.shown().size(), 5);
}

// A desktop without a program for PDF files: every request names the file it could not show.
TEST_F(ShowHilfeTest, ADesktopWithoutAViewerNamesTheManualAtEveryRequest)
{
    const QString handbuch = folder.write("Handbuch.pdf", "%PDF-1.4\n");
    const QString designer = folder.write("Designer.pdf", "%PDF-1.4\n");
    desktop.nimmt = false;
    Show_Hilfe(0);
    Show_Hilfe(48);
    oeffneProgrammdokument("Designer.pdf");
    EXPECT_EQ(desktop.gezeigt, (QStringList{handbuch, handbuch, designer}));
    const QString keinProgramm = "Kein Programm zum Öffnen der Datei „" + handbuch +
                                 "“ gefunden; öffnen Sie sie mit einem Programm Ihrer Wahl.";
    EXPECT_EQ(meldungen(), (QStringList{keinProgramm, keinProgramm,
                                        "Kein Programm zum Öffnen der Datei „" + designer +
                                            "“ gefunden; öffnen Sie sie mit einem Programm Ihrer Wahl."}));
}

// The desktop's own launcher: one that cannot be started, or that ends with an error (as
// "xdg-open" does when it finds no program), took nothing; one that ends well took the file. The
// system's "ls" stands in for it: it ends well only for a file that is there, so it also shows that
// the path was handed over whole, blank included.
TEST(DesktopLauncher, TellsWhetherTheLauncherTookTheFile)
{
    test::TempFolder folder;
    const QString datei = folder.write("Bild 1.png", "png");
    const struct {
        QString programm;
        QString datei;
        bool genommen;
    } faelle[] = {
        {"ls", datei, true},
        {"ls", folder.file("Bild 2.png"), false},
        {"false", datei, false},
        {folder.file("gibt-es-nicht"), datei, false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE((fall.programm + " " + fall.datei).toStdString());
        int antworten = 0;
        bool genommen = !fall.genommen;
        desktopLauncher(fall.programm)(fall.datei, [&](bool ja) {
            ++antworten;
            genommen = ja;
        });
        // Until the launcher has ended; the answer comes then, once.
        QDeadlineTimer frist(std::chrono::minutes(1));
        while (antworten == 0 && !frist.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
        EXPECT_EQ(antworten, 1);
        EXPECT_EQ(genommen, fall.genommen);
    }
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
