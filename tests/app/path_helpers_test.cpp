/*
 * Checks the helpers that search a string backwards, split a path into folder and file name, cut
 * an extension and turn a stored name into a path in the program folder. The cases are mostly
 * tables of input and expected result, with the input printed on failure. Both slash and backslash
 * count as separators throughout.
 */
#include "app/state/path_helpers.h"

#include "app/state/global_state.h"

#include <gtest/gtest.h>

namespace zv
{
namespace
{

// Positions count from 1 and 0 means not found. In a\b\c the backslashes stand at 2 and 4: a start
// at 3 finds 2, a start at 4 still includes 4, and a start at 1 finds nothing. Without a start the
// search begins at the end.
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

// The folder keeps its trailing separator, so folder and file put together give the path again.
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
    // Only a dot after the last separator counts, and of several the last one: "firma.2024.mdb"
    // loses just ".mdb".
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

// Layout and file names read from a firm or settings file name a file of the program folder only.
TEST(PathHelpers, AStoredNameIsUsedOnlyAsABareNameInTheProgramFolder)
{
    // There is no fixture here to reset the global state, so the folder is put back by hand at the
    // end for the tests that follow.
    const QString vorher = G().AppPfad;
    G().AppPfad = QStringLiteral("/prog");
    // nullptr marks a name that is refused. Surrounding blanks are trimmed, 25 characters are
    // still accepted and 26 are not, and a full path is refused even when it points into the
    // program folder.
    const std::pair<const char*, const char*> faelle[] = {
        {"Rechnung1.lst", "/prog/Rechnung1.lst"},
        {" Brief.hed ", "/prog/Brief.hed"},
        {"Bestätigung1.lst", "/prog/Bestätigung1.lst"},
        {"genau_25_Zeichen_lang.lst", "/prog/genau_25_Zeichen_lang.lst"},
        {"", nullptr},
        {"   ", nullptr},
        {"..", nullptr},
        {".", nullptr},
        {"../Rechnung1.lst", nullptr},
        {"..\\Rechnung1.lst", nullptr},
        {"x..lst", nullptr},
        {"/etc/passwd", nullptr},
        {"/prog/Rechnung1.lst", nullptr},
        {"sub/Rechnung.lst", nullptr},
        {"a\\b.lst", nullptr},
        {"C:Rechnung.lst", nullptr},
        {"C:\\Daten\\Rechnung.lst", nullptr},
        {"ein_sehr_langer_name_ueber_25.lst", nullptr},
        {"genau_26_Zeichen_lang_.lst", nullptr},
    };
    for (const auto& [name, pfad] : faelle) {
        const QString gespeichert = QString::fromUtf8(name);
        EXPECT_EQ(istBloesserDateiname(gespeichert), pfad != nullptr) << name;
        EXPECT_EQ(gespeicherteProgrammDatei(gespeichert).value_or("-"), pfad ? QString::fromUtf8(pfad) : "-")
            << name;
    }
    // Built from parts because the table's C strings would end at the zero character.
    EXPECT_FALSE(istBloesserDateiname(QStringLiteral("Rechnung") + QChar(0) + QStringLiteral("/x")));
    G().AppPfad = vorher;
}

} // namespace
} // namespace zv
