// The dBase, FoxPro, Paradox and Excel readers on files their own programs wrote.
#include "foreign_test_support.h"
#include "platform/foreign/open_source.h"

#include <QDate>
#include <gtest/gtest.h>

namespace zv::foreign
{
namespace
{

using test::allRows;
using test::foreignData;

QVariant text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct CsvWorkbookCase {
    const char* label;
    SourceKind kind;
    const char* path;
    QStringList fieldNames;
    std::vector<ForeignType> types;
};

// kunden.csv written by LibreOffice Calc as Excel 97, by Gnumeric as Excel 95 and by Calc as dBase
// (in Windows-1252 and in UTF-8, neither naming its code page).
class CsvCopies : public ::testing::TestWithParam<CsvWorkbookCase>
{
};

TEST_P(CsvCopies, ReadTheCustomersOfTheCsvWithUmlautsDatesDecimalsAndTheEmptyCell)
{
    const CsvWorkbookCase& c = GetParam();
    const auto source = openForeignSource(c.kind, foreignData(QString::fromUtf8(c.path)));
    ASSERT_EQ(source->userTableNames(), QStringList{QStringLiteral("kunden")});
    const auto table = source->openTable(QStringLiteral("KUNDEN"));
    EXPECT_EQ(table->fieldNames(), c.fieldNames);
    ASSERT_EQ(table->fields().size(), c.types.size());
    for (std::size_t i = 0; i < c.types.size(); ++i)
        EXPECT_EQ(table->fields()[i].type, c.types[i]) << table->fields()[i].name.toStdString();
    EXPECT_EQ(table->rowCount(), 3);

    const std::vector<QVariantList> expected{
        {text("K-1001"), text("Müller GmbH"), text("Köln"), 1234.56, QDate(1970, 3, 15), text("Größe ÄÖÜ ß")},
        {text("K-1002"), text("Bäckerei Weiß"), text("München"), 0.5, QDate(1985, 12, 1), QVariant()},
        {text("K-1003"), text("O'Brien & Söhne"), text("Düsseldorf"), -17.25, QDate(2000, 2, 29),
         text("Straße am Eck")},
    };
    EXPECT_EQ(allRows(*table), expected);
    // Read again from the start, by name.
    table->rewind();
    ASSERT_TRUE(table->next());
    EXPECT_EQ(table->value(c.fieldNames[1].toLower()), text("Müller GmbH"));
}

const QStringList kCalcNames{QStringLiteral("Kundennummer"), QStringLiteral("Name"),
                             QStringLiteral("Ort"),          QStringLiteral("Umsatz"),
                             QStringLiteral("Geburtstag"),   QStringLiteral("Bemerkung")};
const QStringList kDbaseNames{QStringLiteral("KUNDENNUMM"), QStringLiteral("NAME"),
                              QStringLiteral("ORT"),        QStringLiteral("UMSATZ"),
                              QStringLiteral("GEBURTSTAG"), QStringLiteral("BEMERKUNG")};
const std::vector<ForeignType> kCsvTypes{ForeignType::Text,   ForeignType::Text, ForeignType::Text,
                                         ForeignType::Double, ForeignType::Date, ForeignType::Text};

INSTANTIATE_TEST_SUITE_P(
    Files, CsvCopies,
    ::testing::Values(
        CsvWorkbookCase{"biff8", SourceKind::Excel, "excel/biff8/kunden.xls", kCalcNames, kCsvTypes},
        CsvWorkbookCase{"biff5", SourceKind::Excel, "excel/biff5/kunden.xls", kCalcNames, kCsvTypes},
        CsvWorkbookCase{"dbase", SourceKind::DbaseFolder, "dbase/kunden.dbf", kDbaseNames, kCsvTypes},
        // In UTF-8, with no code page in its header.
        CsvWorkbookCase{"dbase_utf8", SourceKind::DbaseFolder, "dbase_utf8/kunden.dbf", kDbaseNames,
                        kCsvTypes}),
    [](const ::testing::TestParamInfo<CsvWorkbookCase>& info) { return std::string(info.param.label); });

// Tables with memo files: python3-dbf's dBase III and FoxPro 2.x/3.0 tables.
class MemoTables : public ::testing::TestWithParam<const char*>
{
};

TEST_P(MemoTables, ReadTextsNumbersDatesLogicalsAndMemosWithBlankFieldsAsNull)
{
    const auto source =
        openForeignSource(SourceKind::DbaseFolder, foreignData(QString::fromUtf8(GetParam())));
    const auto table = source->openTable(QStringLiteral("kunden"));
    EXPECT_EQ(table->fieldNames(), (QStringList{"KDNR", "NAME", "ORT", "UMSATZ", "DATUM", "AKTIV", "NOTIZ"}));
    EXPECT_EQ(table->fields()[6].type, ForeignType::Memo);
    EXPECT_EQ(table->fields()[5].type, ForeignType::Boolean);
    EXPECT_EQ(table->fields()[1].size, 30);
    const std::vector<QVariantList> expected{
        {text("K-2001"), text("Müller & Söhne"), text("Köln"), 1234.56, QDate(1970, 3, 15), true,
         text("Erste Zeile\nZweite Zeile mit Größe ÄÖÜ ß")},
        {text("K-2002"), text("O'Brien"), text("München"), -0.5, QVariant(), false, QString()},
        {text("K-2003"), text("Weiß"), QVariant(), 0.0, QDate(2000, 2, 29), QVariant(), QString(700, u'x')},
    };
    const auto rows = allRows(*table);
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int f = 0; f < 6; ++f)
            EXPECT_EQ(rows[r][f], expected[r][f]) << "row " << r << " field " << f;
    }
    EXPECT_EQ(rows[0][6], expected[0][6]);
    EXPECT_EQ(rows[2][6], expected[2][6]);
    // An empty memo is no value in dBase III (no block) and an empty text in FoxPro.
    EXPECT_TRUE(rows[1][6].isNull() || rows[1][6].toString().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, MemoTables, ::testing::Values("dbase3", "fox2", "fox3"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

// A named range is a table beside the worksheets: only its rectangle, its first row naming the
// fields. The same workbook written as Excel 97-2003 by LibreOffice and as Excel 5.0/95 by Gnumeric.
class ExcelNamedRange : public ::testing::TestWithParam<const char*>
{
};

TEST_P(ExcelNamedRange, IsATableOfItsRectangleWithItsFirstRowAsFieldNames)
{
    const auto source = openForeignSource(SourceKind::Excel, foreignData(QString::fromUtf8(GetParam())));
    EXPECT_EQ(source->userTableNames(), (QStringList{"Notizen", "Daten", "Kundenliste"}));
    const auto table = source->openTable(QStringLiteral("kundenliste"));
    EXPECT_EQ(table->fieldNames(), (QStringList{"Nummer", "Name", "Umsatz"}));
    EXPECT_EQ(table->fields()[2].type, ForeignType::Double);
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(allRows(*table), (std::vector<QVariantList>{{text("K1"), text("Müller & Söhne"), 1234.5},
                                                          {text("K2"), text("O'Brien"), 7.0}}));
    // The worksheet itself still reads whole, from its first row.
    const auto sheet = source->openTable(QStringLiteral("Daten"));
    EXPECT_EQ(sheet->rowCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(Workbooks, ExcelNamedRange,
                         ::testing::Values("excel/biff8/bereich.xls", "excel/biff5/bereich.xls"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "biff8" : "biff5");
                         });

TEST(ParadoxTable, ReadsTextsNumbersDatesAndMemosInlineAndFromTheMemoFile)
{
    const auto source = openForeignSource(SourceKind::ParadoxFolder, foreignData(QStringLiteral("paradox")));
    ASSERT_EQ(source->userTableNames(), QStringList{QStringLiteral("kunden")});
    const auto table = source->openTable(QStringLiteral("kunden"));
    EXPECT_EQ(table->fieldNames(),
              (QStringList{"KDNR", "NAME", "ORT", "UMSATZ", "DATUM", "ANZAHL", "NOTIZ"}));
    EXPECT_EQ(table->fields()[3].type, ForeignType::Double);
    EXPECT_EQ(table->fields()[4].type, ForeignType::Date);
    EXPECT_EQ(table->fields()[5].type, ForeignType::Integer);
    EXPECT_EQ(table->fields()[6].type, ForeignType::Memo);
    const std::vector<QVariantList> expected{
        {text("K-3001"), text("Müller & Söhne"), text("Köln"), 1234.56, QDate(1970, 3, 15), qint64(7),
         text("Erste Zeile\nZweite Zeile mit Größe ÄÖÜ ß")},
        {text("K-3002"), text("O'Brien"), text("München"), -0.5, QVariant(), qint64(-3), QVariant()},
        {text("K-3003"), text("Weiß"), QVariant(), 0.0, QDate(2000, 2, 29), qint64(0),
         text("Ein langer Vermerk, der nicht mehr in den Datensatz passt und deshalb in der Memodatei "
              "steht.")},
    };
    EXPECT_EQ(allRows(*table), expected);
}

} // namespace
} // namespace zv::foreign
