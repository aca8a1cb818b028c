// The one guard of the cash book's commands: a command runs only when what it needs is open.
#include "app/state/global_state.h"
#include "bookkeeping/cashbook/buchungsmaske.h"
#include "bookkeeping/cashbook/kassenbuch_befehle.h"
#include "bookkeeping/store/kassenbuchjahr.h"
#include "support/firm_fixture.h"

#include <QScopeGuard>

namespace zv::kasse
{
namespace
{

class KassenbedarfTest : public test::FirmTest
{
};

TEST_F(KassenbedarfTest, ACommandRunsOnlyWhenItsNeedIsMet)
{
    const auto vergiss = qScopeGuard([] { vergissKassenbefehle(); });
    QStringList gelaufen;
    for (const auto& [name, bedarf] :
         {std::pair{"nichts", Kassenbedarf::Nichts}, std::pair{"firma", Kassenbedarf::Firma},
          std::pair{"jahr", Kassenbedarf::Jahr}, std::pair{"ohneJahr", Kassenbedarf::FirmaOhneJahr},
          std::pair{"ohneAlles", Kassenbedarf::OhneJahr}})
        registriereKassenbefehl(
            QString::fromLatin1(name),
            [&gelaufen, name = QString::fromLatin1(name)](Kassenbuchlage&) {
                gelaufen << name;
                return Nachher::Nichts;
            },
            bedarf);
    Kassenbuchjahr jahr(G().DB_Pfad);
    Buchungsmaske maske(firmenDB(), {});
    Kassenbuchlage lage{jahr, firmenDB(), maske, std::nullopt, nullptr};
    struct Fall {
        bool firmaOffen;
        bool jahrOffen;
        QStringList laeuft;
        QStringList meldungen;
    };
    const Fall faelle[] = {
        {true, true, {"nichts", "firma", "jahr", "ohneJahr", "ohneAlles"}, {}},
        {true, false, {"nichts", "firma", "ohneJahr", "ohneAlles"}, {"Noch keine Datenbank geladen"}},
        {false,
         false,
         {"nichts", "ohneAlles"},
         {"Noch keine Datenbank geladen", "Noch keine Datenbank geladen", "Noch keine Datenbank geladen"}},
    };
    for (const Fall& fall : faelle) {
        gelaufen.clear();
        boxes.clearShown();
        if (fall.jahrOffen)
            jahr.oeffne(2017);
        else
            jahr.KonDBClose();
        G().DB_Offen = fall.firmaOffen;
        for (const char* name : {"nichts", "firma", "jahr", "ohneJahr", "ohneAlles"})
            (*kassenbefehl(QString::fromLatin1(name)))(lage);
        G().DB_Offen = true;
        EXPECT_EQ(gelaufen, fall.laeuft) << fall.firmaOffen << fall.jahrOffen;
        EXPECT_EQ(meldungen(), fall.meldungen) << fall.firmaOffen << fall.jahrOffen;
    }
    // The cash book runs every command only with its year open but those that need the firm alone or
    // nothing.
    for (const char* name : {"nichts", "firma", "jahr"})
        EXPECT_TRUE(brauchtKassenjahr(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(brauchtKassenjahr(QStringLiteral("ohneJahr")));
    EXPECT_FALSE(brauchtKassenjahr(QStringLiteral("ohneAlles")));
}

} // namespace
} // namespace zv::kasse
