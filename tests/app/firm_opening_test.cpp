// The steps run on every firm file once it is open, while another program writes the file.
#include "app/state/firm_opening_hook.h"
#include "support/firm_fixture.h"
#include "support/held_firm_file.h"

#include <gtest/gtest.h>

namespace zv
{
namespace
{

using FirmOpeningTest = test::FirmTest;

// The first step that finds the file held waits the few seconds; after it, a step that only reads
// runs and a step that must write is left at once. The message names the file and every step left.
TEST_F(FirmOpeningTest, AfterOneWaitTheStepsThatMustWriteAreLeftAtOnceAndTheOthersRun)
{
    QStringList gelaufen;
    const auto schreibt = [&gelaufen](const char* name) {
        return Oeffnungsarbeit{QString::fromLatin1(name), [&gelaufen, name](db::Database& firma) {
                                   firma.execute(
                                       QStringLiteral("UPDATE Version_Tabelle SET Version = Version"));
                                   gelaufen << QString::fromLatin1(name);
                               }};
    };
    const Oeffnungsarbeit liest{QStringLiteral("lesen"), [&gelaufen](db::Database& firma) {
                                    firma.scalar(QStringLiteral("SELECT count(*) FROM Kunden_Tabelle"));
                                    gelaufen << QStringLiteral("lesen");
                                }};
    test::AnotherProgramWrites anderes(firmenDB().path());
    const QString meldung =
        fuehreOeffnungsschritteAus(firmenDB(), {schreibt("erstens"), liest, schreibt("drittens")});
    EXPECT_EQ(anderes.waits(), std::vector<int>{3000});
    EXPECT_EQ(gelaufen, QStringList{"lesen"});
    EXPECT_EQ(meldung,
              QStringLiteral("Ein anderes Programm schreibt gerade in die Datei '%1'. Die Datenbank ist "
                             "geöffnet, aber diese Arbeiten beim Öffnen sind nicht getan; das Programm holt "
                             "sie beim nächsten Öffnen nach:\n- erstens\n- drittens")
                  .arg(firmenDB().path()));

    // Waiting is the rule again afterwards.
    EXPECT_THROW(schreibt("viertens").schritt(firmenDB()), db::DbError);
    EXPECT_EQ(anderes.waits(), (std::vector<int>{3000, 3000}));
}

} // namespace
} // namespace zv
