#include "app/state/export_zeile.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{

// A text a spreadsheet would read as a formula gets an apostrophe, also when blanks, tabs or line
// breaks stand before its first sign; every other text is written as it is.
TEST(ExportZeile, ATextLikeAFormulaAfterLeadingBlanksTabsAndLineBreaksStaysText)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"=SUMME(A1:A9)", "'=SUMME(A1:A9)"},
        {"+49 30 1234", "'+49 30 1234"},
        {"-Rabatt", "'-Rabatt"},
        {"@Kunde", "'@Kunde"},
        {"\t=1+2", "'\t=1+2"},
        {"\r=1+2", "'\r=1+2"},
        {"\n@A1", "'\n@A1"},
        {"  \t\r\n -5", "'  \t\r\n -5"},
        {" +1", "' +1"},
        {"Miete =", "Miete ="},
        {"\tMiete", "\tMiete"},
        {"'=schon Text", "'=schon Text"},
        {"   ", "   "},
        {"", ""},
        {"\x0B=1", "\x0B=1"}, // a vertical tab is none of the four
    };
    for (const auto& [wert, geschrieben] : faelle) {
        EXPECT_EQ(alsTextWert(QString::fromUtf8(wert)), QString::fromUtf8(geschrieben)) << wert;
    }
}

} // namespace
} // namespace zv::test
