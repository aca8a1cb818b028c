/*
 * Checks by means of small tables which font family systemFontFamily returns for a requested name,
 * for both substituted and unchanged fonts.
 */
#include "platform/print/font_table.h"

#include <gtest/gtest.h>

namespace
{

struct Substitution {
    const char* named;
    const char* family;
};

// N is deduced from the array, so a table can grow without a count to maintain.
template <size_t N> void expectFamilies(const Substitution (&cases)[N])
{
    for (const auto& c : cases) {
        EXPECT_EQ(zv::print::systemFontFamily(QString::fromLatin1(c.named)), QString::fromLatin1(c.family))
            << c.named;
    }
}

TEST(FontTable, WindowsFontsGetTheirStandInsWhateverTheCase)
{
    const Substitution cases[] = {
        {"Arial", "Liberation Sans"},
        {"ARIAL", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"times new roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"courier", "Liberation Mono"},
        {"Cambria", "Caladea"},
        {"Verdana", "DejaVu Sans"},
        {"Tahoma", "DejaVu Sans"},
        {"  Arial ", "Liberation Sans"},
    };
    expectFamilies(cases);
}

TEST(FontTable, OtherFontsKeepTheirName)
{
    // Blanks are trimmed from names without a substitute too. "Arial Black" stays as it is, which
    // shows that the whole name is matched, not its beginning.
    const Substitution cases[] = {
        {"DejaVu Serif", "DejaVu Serif"},
        {" Liberation Sans ", "Liberation Sans"},
        {"Arial Black", "Arial Black"},
        {"", ""},
    };
    expectFamilies(cases);
}

} // namespace
