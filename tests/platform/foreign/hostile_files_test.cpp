// Damaged and foreign files end with a numbered error, never with a crash.
#include "foreign_test_support.h"
#include "platform/db/core/db_error.h"
#include "platform/foreign/excel_names.h"
#include "platform/foreign/open_source.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace zv::foreign
{
namespace
{

using foreign::test::bytesOf;
using foreign::test::foreignData;

int errorOf(SourceKind kind, const QString& path, const QString& table = {})
{
    try {
        const auto source = openForeignSource(kind, path);
        for (const QString& name : table.isEmpty() ? source->userTableNames() : QStringList{table}) {
            const auto opened = source->openTable(name);
            foreign::test::allRows(*opened);
        }
        return 0;
    } catch (const db::DbError& error) {
        return error.number();
    }
}

// `rounds` copies of the bytes, each with one to four bytes changed at random (the same ones for
// the same seed).
void forEachMutation(const QByteArray& whole, quint32 seed, int rounds,
                     const std::function<void(const QByteArray&)>& check)
{
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < rounds; ++round) {
        QByteArray mutated = whole;
        for (int k = 0, n = 1 + int(next() % 4); k < n; ++k)
            mutated[int(next() % quint32(mutated.size()))] = char(next() & 0xff);
        check(mutated);
    }
}

struct WrongFile {
    const char* label;
    SourceKind kind;
    const char* name;
    QByteArray bytes;
    int number;
};

class WrongFiles : public ::testing::TestWithParam<WrongFile>
{
};

TEST_P(WrongFiles, GiveTheNumberTheImportBranchesOn)
{
    const WrongFile& c = GetParam();
    const zv::test::TempFolder folder;
    const QString path = folder.write(QString::fromUtf8(c.name), c.bytes);
    EXPECT_EQ(errorOf(c.kind, path, QFileInfo(path).completeBaseName()), c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrongFiles,
    ::testing::Values(
        WrongFile{"text_as_access", SourceKind::Database, "kunden.mdb", "Name;Ort\nA;B\n", 3343},
        WrongFile{"empty_access", SourceKind::Database, "leer.mdb", "", 3343},
        WrongFile{"text_as_excel", SourceKind::Excel, "kunden.xls", "Name;Ort\nA;B\n", 3274},
        WrongFile{"zip_as_excel", SourceKind::Excel, "kunden.xls",
                  QByteArray("PK\x03\x04", 4) + QByteArray(600, 'x'), 3274},
        WrongFile{"text_as_dbase", SourceKind::DbaseFolder, "kunden.dbf", QByteArray(200, 'a'), 3274},
        WrongFile{"short_dbase", SourceKind::DbaseFolder, "kunden.dbf", QByteArray(20, '\x03'), 3274},
        WrongFile{"text_as_paradox", SourceKind::ParadoxFolder, "kunden.db", QByteArray(3000, 'a'), 3274}),
    [](const ::testing::TestParamInfo<WrongFile>& info) { return std::string(info.param.label); });

TEST(MissingFiles, AMissingFileOrFolderGives3024)
{
    EXPECT_EQ(errorOf(SourceKind::Database, QStringLiteral("/nonexistent/kunden.mdb")), 3024);
    EXPECT_EQ(errorOf(SourceKind::DbaseFolder, QStringLiteral("/nonexistent/folder/kunden.dbf")), 3024);
    EXPECT_EQ(errorOf(SourceKind::Excel, QStringLiteral("/nonexistent/kunden.xls")), 3024);
}

TEST(MissingFiles, AMemoTableWithoutItsMemoFileGives3024)
{
    const zv::test::TempFolder folder;
    folder.write(QStringLiteral("kunden.dbf"), bytesOf(foreignData(QStringLiteral("fox2/kunden.dbf"))));
    EXPECT_EQ(errorOf(SourceKind::DbaseFolder, folder.path(), QStringLiteral("kunden")), 3024);
}

struct CutFile {
    const char* label;
    SourceKind kind;
    const char* folder;
    QStringList files; // the first is cut, the others copied whole
};

class CutFiles : public ::testing::TestWithParam<CutFile>
{
};

// Each file cut at many lengths: either it still reads (the cut left whole what is read) or it
// ends with a numbered error.
TEST_P(CutFiles, EndWithAnErrorOrReadNeverCrash)
{
    const CutFile& c = GetParam();
    const QByteArray whole = bytesOf(foreignData(QString::fromUtf8(c.folder) + u'/' + c.files[0]));
    ASSERT_FALSE(whole.isEmpty());
    int errors = 0;
    const int steps = 40;
    for (int step = 0; step < steps; ++step) {
        const zv::test::TempFolder folder;
        for (int i = 1; i < c.files.size(); ++i)
            folder.write(c.files[i], bytesOf(foreignData(QString::fromUtf8(c.folder) + u'/' + c.files[i])));
        const QString path = folder.write(c.files[0], whole.left(whole.size() * step / steps));
        const int number = errorOf(
            c.kind,
            c.kind == SourceKind::DbaseFolder || c.kind == SourceKind::ParadoxFolder ? folder.path() : path);
        if (number != 0) {
            EXPECT_TRUE(number == 3274 || number == 3343 || number == 3024 || number == 3078 ||
                        number == 3049)
                << number;
            ++errors;
        }
    }
    EXPECT_GT(errors, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, CutFiles,
    ::testing::Values(CutFile{"dbf", SourceKind::DbaseFolder, "fox2", {"kunden.dbf", "kunden.fpt"}},
                      CutFile{"fpt", SourceKind::DbaseFolder, "fox2", {"kunden.fpt", "kunden.dbf"}},
                      CutFile{"dbt", SourceKind::DbaseFolder, "dbase3", {"kunden.dbt", "kunden.dbf"}},
                      CutFile{"paradox_mb", SourceKind::ParadoxFolder, "paradox", {"kunden.mb", "kunden.db"}},
                      CutFile{"xls", SourceKind::Excel, "excel/biff8", {"kunden.xls"}},
                      CutFile{"xls_named_range", SourceKind::Excel, "excel/biff8", {"bereich.xls"}},
                      CutFile{"mdb", SourceKind::Database, "jet", {"DateTestDatabase.mdb"}}),
    [](const ::testing::TestParamInfo<CutFile>& info) { return std::string(info.param.label); });

// The named ranges are read from the workbook's own bytes: a damaged workbook gives fewer or other
// ranges, never a read outside the file or a loop without end.
TEST(ExcelNamedRanges, MutatedWorkbooksGiveRangesOrNoneButNeverCrash)
{
    for (const char* file : {"excel/biff8/bereich.xls", "excel/biff5/bereich.xls"}) {
        SCOPED_TRACE(file);
        const QByteArray whole = bytesOf(foreignData(QString::fromUtf8(file)));
        ASSERT_EQ(excelNamedRangesIn(whole).size(), 1u);
        int changed = 0;
        forEachMutation(whole, 20261218, 3000, [&changed](const QByteArray& mutated) {
            const std::vector<ExcelRange> ranges = excelNamedRangesIn(mutated);
            for (const ExcelRange& range : ranges) {
                EXPECT_LE(range.firstRow, range.lastRow);
                EXPECT_LE(range.firstColumn, range.lastColumn);
            }
            changed += ranges.size() != 1 ? 1 : 0;
        });
        EXPECT_GT(changed, 0);
    }
}

void putU32(QByteArray& bytes, qint64 at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

quint32 getU32(const QByteArray& bytes, qint64 at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The offset of a sector of a compound file with 512-byte sectors.
qint64 sectorAt(quint32 sector)
{
    return (qint64(sector) + 1) * 512;
}

struct CraftedWorkbook {
    const char* label;
    std::function<void(QByteArray&)> craft;
};

class CraftedWorkbooks : public ::testing::TestWithParam<CraftedWorkbook>
{
};

// A workbook whose compound-file header claims counts or chains the file can not hold is refused
// before anything walks them: no reader loops through four billion DIFAT steps or allocates
// gigabytes for a file of a few kilobytes. The names reader gives no names.
TEST_P(CraftedWorkbooks, AreRefusedAsUnreadableAtOnce)
{
    QByteArray bytes = bytesOf(foreignData(QStringLiteral("excel/biff8/formeln.xls")));
    ASSERT_EQ(bytes.size(), 6656);
    GetParam().craft(bytes);
    const zv::test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("kaputt.xls"), bytes);
    try {
        const auto source = openForeignSource(SourceKind::Excel, path);
        for (const QString& name : source->userTableNames())
            foreign::test::allRows(*source->openTable(name));
        ADD_FAILURE() << "read";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.number(), 3049);
        EXPECT_EQ(error.text(), QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(path));
    }
    EXPECT_TRUE(excelNamedRangesIn(bytes).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Headers, CraftedWorkbooks,
    ::testing::Values(
        // One FAT sector and a DIFAT count of 0xFFFFFFF0 whose first DIFAT sector names itself next.
        CraftedWorkbook{"huge_difat_count",
                        [](QByteArray& b) {
                            putU32(b, 0x48, 0xFFFFFFF0);
                            putU32(b, 0x44, 11);
                            putU32(b, sectorAt(11) + 508, 11);
                        }},
        // 150 FAT sectors (the file padded to hold them) through a DIFAT chain that runs in a circle.
        CraftedWorkbook{"difat_circle",
                        [](QByteArray& b) {
                            b.append(QByteArray(200 * 512, '\0'));
                            putU32(b, 0x2C, 150);
                            putU32(b, 0x48, 100);
                            putU32(b, 0x44, 20);
                            putU32(b, sectorAt(20) + 508, 20);
                        }},
        CraftedWorkbook{"fat_count_beyond_file", [](QByteArray& b) { putU32(b, 0x2C, 0x7FFFFFFF); }},
        CraftedWorkbook{"fat_sector_beyond_file", [](QByteArray& b) { putU32(b, 0x4C, 0x00FFFFFF); }},
        CraftedWorkbook{"sector_size",
                        [](QByteArray& b) {
                            b[0x1E] = char(20);
                            b[0x1F] = 0;
                        }},
        CraftedWorkbook{"directory_circle",
                        [](QByteArray& b) {
                            const quint32 directory = getU32(b, 0x30);
                            putU32(b, sectorAt(getU32(b, 0x4C)) + 4 * directory, directory);
                        }},
        CraftedWorkbook{"mini_fat_count_beyond_file", [](QByteArray& b) { putU32(b, 0x40, 0x40000000); }},
        CraftedWorkbook{"stream_beyond_file",
                        [](QByteArray& b) {
                            const qint64 entry = b.indexOf(QByteArray("W\0o\0r\0k\0b\0o\0o\0k\0", 16));
                            putU32(b, entry + 0x78, 0x7FFFFFF0);
                        }},
        // The worksheet's BOF said to lie far beyond the workbook stream.
        CraftedWorkbook{"sheet_beyond_stream",
                        [](QByteArray& b) { putU32(b, b.indexOf("Formeln") - 8, 0x00FFFFFF); }}),
    [](const ::testing::TestParamInfo<CraftedWorkbook>& info) { return std::string(info.param.label); });

// Workbooks mutated at random bytes: each reads, gives 3274 or is refused as damaged (3049).
TEST(ExcelCells, MutatedWorkbooksReadOrEndWithAnErrorButNeverCrash)
{
    for (const char* file :
         {"excel/biff8/formeln.xls", "excel/biff8/kunden.xls", "excel/biff5/bereich.xls"}) {
        SCOPED_TRACE(file);
        const QByteArray whole = bytesOf(foreignData(QString::fromUtf8(file)));
        int refused = 0;
        forEachMutation(whole, 20261219, 400, [&refused](const QByteArray& mutated) {
            const zv::test::TempFolder folder;
            const int number = errorOf(SourceKind::Excel, folder.write(QStringLiteral("m.xls"), mutated));
            EXPECT_TRUE(number == 0 || number == 3274 || number == 3049) << number;
            refused += number != 0 ? 1 : 0;
        });
        EXPECT_GT(refused, 0);
    }
}

// dBase IV keeps a memo behind a block header with its length (no program on Debian writes one).
TEST(DbaseFourMemo, ReadsTheMemoByTheLengthInItsBlockHeader)
{
    const zv::test::TempFolder folder;
    QByteArray dbf = bytesOf(foreignData(QStringLiteral("dbase3/kunden.dbf")));
    dbf[0] = char(0x8B);
    QByteArray dbt(512, '\0');
    dbt[20] = char(0x00);
    dbt[21] = char(0x02); // blocks of 512 bytes
    const QByteArray memo = QByteArray("Vermerk mit \xfc und \x1a im Text");
    for (int block = 1; block <= 3; ++block) {
        QByteArray header("\xff\xff\x08\x00", 4);
        const quint32 length = quint32(memo.size() + 8);
        header.append(char(length & 0xff)).append(char((length >> 8) & 0xff)).append(2, '\0');
        dbt += (header + memo).leftJustified(512, '\0');
    }
    folder.write(QStringLiteral("kunden.dbf"), dbf);
    folder.write(QStringLiteral("kunden.dbt"), dbt);
    const auto table =
        openForeignSource(SourceKind::DbaseFolder, folder.path())->openTable(QStringLiteral("kunden"));
    ASSERT_TRUE(table->next());
    EXPECT_EQ(table->value(QStringLiteral("NOTIZ")), QString::fromUtf8("Vermerk mit ü und \x1a im Text"));
}

} // namespace
} // namespace zv::foreign

namespace zv::foreign
{
namespace
{

TEST(CutJetFile, CutAtAPageBoundaryEndsWithAnErrorOrReads)
{
    const QByteArray whole = bytesOf(test::foreignData(QStringLiteral("jet/DateTestDatabase.mdb")));
    for (const int pages : {1, 3, 10, 20, 40, 60}) {
        const zv::test::TempFolder folder;
        const QString path = folder.write(QStringLiteral("cut.mdb"), whole.left(4096 * pages));
        const int number = errorOf(SourceKind::Database, path);
        EXPECT_TRUE(number == 0 || number == 3343 || number == 3274 || number == 3078)
            << pages << ": " << number;
    }
}

} // namespace
} // namespace zv::foreign
