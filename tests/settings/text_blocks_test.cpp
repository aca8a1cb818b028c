#include "settings/text_blocks.h"
#include "settings_fixture.h"

namespace zv
{
namespace
{

using TextBlocksTest = test::SettingsTest;

TEST_F(TextBlocksTest, ModulesComeInGermanAlphabeticalOrder)
{
    EXPECT_TRUE(textbausteine(firmenDB()).isEmpty());
    for (const char* text :
         {"zahlbar sofort", "Öffnungszeiten", "apfel", "Äpfel und Birnen", "Birne", "oder"})
        execute("INSERT INTO Bausteine_Tabelle (Textbaustein) VALUES (?)", {QString::fromUtf8(text)});
    EXPECT_EQ(textbausteine(firmenDB()), (QStringList{"apfel", "Äpfel und Birnen", "Birne", "oder",
                                                      "Öffnungszeiten", "zahlbar sofort"}));
}

} // namespace
} // namespace zv
