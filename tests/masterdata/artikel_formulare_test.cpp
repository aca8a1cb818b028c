// The hand-over of the article window's "Artikel-Etiketten" and "Artikel-Listen" to the article
// label and list dialogs: the checks before, and the number of the article shown.
#include "artikel_fixture.h"

#include "app/state/global_state.h"
#include "app/state/window_registry.h"

#include <QAction>

namespace zv::test::artikel_formulare
{
namespace
{

struct Befehl {
    const char* menuepunkt;
    const char* dialog;
};

class FormulareTest : public ArtikelTest, public ::testing::WithParamInterface<Befehl>
{
  protected:
    void SetUp() override
    {
        ArtikelTest::SetUp();
        G().DB_Offen = true;
        G().Druck_Datensatz = "alt";
        registerWindow(GetParam().dialog, [this](QWidget*) { uebergeben << G().Druck_Datensatz; });
    }
    void TearDown() override
    {
        clearWindowRegistry();
        ArtikelTest::TearDown();
    }
    void befehl() { fenster->findChild<QAction*>(GetParam().menuepunkt)->trigger(); }

    QStringList uebergeben; // Druck_Datensatz as each opening of the dialog found it
};

TEST_P(FormulareTest, TheDialogGetsTheNumberOfTheArticleShown)
{
    artikel("A-1", "Anker", "Voll");
    artikel("A-2", "Bolzen", "Voll");
    oeffne();
    fenster->NextDaten();
    befehl();
    fenster->NextDaten(); // after the last article
    befehl();
    EXPECT_EQ(uebergeben, (QStringList{"A-2", ""}));
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join('|').toStdString();
}

TEST_P(FormulareTest, WithoutArticlesOrDatabaseNothingOpens)
{
    oeffne();
    befehl();
    G().DB_Offen = false;
    befehl();
    EXPECT_TRUE(uebergeben.isEmpty());
    EXPECT_EQ(meldungen(), (QStringList{"Noch kein Datensatz eingegeben", "Noch keine Datenbank geladen"}));
    EXPECT_EQ(boxes.shown().front().icon, ui::MessageIcon::Information);
}

TEST_P(FormulareTest, ADialogNotBuiltYetSaysSo)
{
    clearWindowRegistry();
    artikel("A-1", "Anker", "Voll");
    oeffne();
    befehl();
    EXPECT_EQ(G().Druck_Datensatz, "A-1");
    EXPECT_EQ(meldungen(), QStringList{QString::fromUtf8("Der Formulardruck ist noch nicht verfügbar.")});
}

INSTANTIATE_TEST_SUITE_P(Befehle, FormulareTest,
                         ::testing::Values(Befehl{"mnuFormPrint1", "ArtEtiketten"},
                                           Befehl{"mnuFormPrint2", "ArtListen"}),
                         [](const auto& info) { return std::string(info.param.dialog); });

} // namespace
} // namespace zv::test::artikel_formulare
