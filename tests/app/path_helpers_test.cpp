#include "app/path_helpers.h"

#include <gtest/gtest.h>

namespace zv
{
namespace
{

TEST(SuchRueckwaerts, FindsTheLastOccurrenceAtOrBeforeTheStart)
{
    EXPECT_EQ(Such_Rueckwaerts("a\\b\\c", "\\"), 4);
    EXPECT_EQ(Such_Rueckwaerts("a\\b\\c", "\\", 3), 2);
    EXPECT_EQ(Such_Rueckwaerts("a\\b\\c", "\\", 4), 4);
    EXPECT_EQ(Such_Rueckwaerts("a\\b\\c", "\\", 1), 0);
    EXPECT_EQ(Such_Rueckwaerts("ab", "abc"), 0);
    EXPECT_EQ(Such_Rueckwaerts("abcabc", "bc"), 5);
    EXPECT_EQ(Such_Rueckwaerts("abc", "x"), 0);
    EXPECT_EQ(Such_Rueckwaerts("aBc", "b"), 0); // exact: case counts
    EXPECT_EQ(Such_Rueckwaerts("", "\\"), 0);
}

struct PathCase {
    const char* path;
    const char* folder;
    const char* file;
};

TEST(PathHelpers, SplitFolderAndFileName)
{
    const PathCase cases[] = {
        {"C:\\Daten\\firma.mdb", "C:\\Daten\\", "firma.mdb"},
        {"firma.mdb", "", "firma.mdb"},
        {"C:\\Daten\\", "C:\\Daten\\", ""},
        {"/home/anna/firma.mdb", "/home/anna/", "firma.mdb"},
        {"/home/anna/", "/home/anna/", ""},
        {"/firma.mdb", "/", "firma.mdb"},
        {"/home/anna\\alt\\firma.mdb", "/home/anna\\alt\\", "firma.mdb"},
        {"", "", ""},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(Get_Pfad(c.path), c.folder) << c.path;
        EXPECT_EQ(Get_Dateiname(c.path), c.file) << c.path;
    }
}

TEST(PathHelpers, OhneEndungCutsOnlyTheExtensionOfTheFileName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"firma.mdb", "firma"},
        {".mdb", ""},
        {"firma", "firma"},
        {"firma.2024.mdb", "firma.2024"},
        {"/home/anna/firma.mdb", "/home/anna/firma"},
        // A dot in a folder name is no extension.
        {"/a.b/datei", "/a.b/datei"},
        {"C:\\a.b\\datei", "C:\\a.b\\datei"},
        {"/home/anna/.local/share/Rechnung.lst", "/home/anna/.local/share/Rechnung"},
        {"/home/anna/.local/share/Rechnung", "/home/anna/.local/share/Rechnung"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(Ohne_Endung(name), expected) << name;
    }
}

} // namespace
} // namespace zv
