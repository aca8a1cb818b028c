// The dBase, FoxPro, Paradox and Excel readers on files their own programs wrote.
#include "foreign_test_support.h"
#include "platform/foreign/open_source.h"
#include "support/temp_folder.h"

#include "support/local_zone.h"
#include <QDate>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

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

// Formula cells give their last result: numbers, texts (an empty one too), dates by the cell's format,
// truth values; an error result is no value. LibreOffice Calc wrote the workbook from formeln.fods.
TEST(ExcelFormulas, GiveTheirLastResultAndAnErrorNoValue)
{
    const auto source =
        openForeignSource(SourceKind::Excel, foreignData(QStringLiteral("excel/biff8/formeln.xls")));
    ASSERT_EQ(source->userTableNames(), QStringList{QStringLiteral("Formeln")});
    const auto table = source->openTable(QStringLiteral("Formeln"));
    EXPECT_EQ(table->fieldNames(), (QStringList{"Nummer", "Menge", "Preis", "Summe", "Bezeichnung",
                                                "Lieferdatum", "Quote", "Gross"}));
    const std::vector<ForeignType> types{ForeignType::Text,   ForeignType::Double, ForeignType::Double,
                                         ForeignType::Double, ForeignType::Text,   ForeignType::Date,
                                         ForeignType::Double, ForeignType::Boolean};
    for (std::size_t i = 0; i < types.size(); ++i)
        EXPECT_EQ(table->fields()[i].type, types[i]) << table->fields()[i].name.toStdString();
    // Summe = Menge * Preis; Bezeichnung = Nummer & " Stück" where Menge > 0, else "";
    // Lieferdatum = 29.02.2024 + Menge; Quote = Preis / (Menge - 3), NA() in the last row; Gross = Menge > 2.
    const std::vector<QVariantList> expected{
        {text("K1"), 3.0, 2.5, 7.5, text("K1 Stück"), QDate(2024, 3, 3), QVariant(), true},
        {text("K2"), 1.0, 10.0, 10.0, text("K2 Stück"), QDate(2024, 3, 1), -5.0, false},
        {text("K3"), 0.0, 4.0, 0.0, QString(), QDate(2024, 2, 29), QVariant(), false},
    };
    EXPECT_EQ(allRows(*table), expected);
}

// Excel 2.x to 4.0 wrote a worksheet as a file of its own: its record stream without a container,
// its number formats among its cells. No program at hand writes these any more, so the test writes
// them record by record: texts, a whole number, numbers, a date by its format and formula results.
QByteArray biffRecord(quint16 type, const QByteArray& data)
{
    QByteArray record;
    record.append(char(type & 0xff)).append(char(type >> 8));
    record.append(char(data.size() & 0xff)).append(char(data.size() >> 8));
    return record + data;
}

QByteArray le16(int value)
{
    return QByteArray(1, char(value & 0xff)) + QByteArray(1, char((value >> 8) & 0xff));
}

QByteArray leDouble(double value)
{
    QByteArray bytes(8, '\0');
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}

// A formula's result that is no number: type (0 a text in the STRING record, 1 a truth value, 2 an
// error), its value, and the marker 0xFFFF.
QByteArray specialResult(int type, int value = 0)
{
    return QByteArray(1, char(type)) + QByteArray(1, '\0') + QByteArray(1, char(value)) +
           QByteArray(3, '\0') + QByteArray("\xff\xff", 2);
}

struct OldWorksheetCase {
    const char* label;
    int version;
};

class OldWorksheets : public ::testing::TestWithParam<OldWorksheetCase>
{
};

TEST_P(OldWorksheets, ReadCellsFormatsAndFormulaResults)
{
    const int version = GetParam().version;
    // A cell's head: row and column, then its format (BIFF2: three attribute bytes, the format index
    // in the second; later: the index of a cell format).
    const auto head = [version](int row, int column, int format) {
        QByteArray bytes = le16(row) + le16(column);
        if (version == 2)
            return bytes + QByteArray(1, '\0') + QByteArray(1, char(format)) + QByteArray(1, '\0');
        return bytes + le16(format);
    };
    const auto label = [&](int row, int column, const QByteArray& text) {
        if (version == 2)
            return biffRecord(0x0004, head(row, column, 0) + QByteArray(1, char(text.size())) + text);
        return biffRecord(0x0204, head(row, column, 0) + le16(int(text.size())) + text);
    };
    const auto number = [&](int row, int column, double value, int format) {
        return biffRecord(version == 2 ? 0x0003 : 0x0203, head(row, column, format) + leDouble(value));
    };
    const quint16 formula = version == 2 ? 0x0006 : version == 3 ? 0x0206 : 0x0406;
    const auto formulaCell = [&](int row, int column, const QByteArray& result) {
        return biffRecord(formula, head(row, column, 0) + result + QByteArray(version == 2 ? 1 : 2, '\0') +
                                       QByteArray(version == 2 ? 1 : 2, '\0'));
    };
    const auto format = [&](const QByteArray& text) {
        if (version == 4)
            return biffRecord(0x041E, le16(0) + QByteArray(1, char(text.size())) + text);
        return biffRecord(0x001E, QByteArray(1, char(text.size())) + text);
    };
    QByteArray file = biffRecord(version == 2   ? 0x0009
                                 : version == 3 ? 0x0209
                                                : 0x0409,
                                 le16(0) + le16(0x0010));
    file += format("General") + format("DD.MM.YYYY");
    if (version > 2) // cell formats: 0 shows the format 0, 1 the date format
        file += biffRecord(version == 3 ? 0x0243 : 0x0443, QByteArray("\x00\x00", 2) + QByteArray(10, '\0')) +
                biffRecord(version == 3 ? 0x0243 : 0x0443, QByteArray("\x00\x01", 2) + QByteArray(10, '\0'));
    file += biffRecord(version == 2 ? 0x0000 : 0x0200, le16(0) + le16(4) + le16(0) + le16(4));
    file += label(0, 0, "Name") + label(0, 1, "Menge") + label(0, 2, "Datum") + label(0, 3, "Notiz");
    file += label(1, 0, "M\xfcller") + number(1, 1, 7, 0) + number(1, 2, 45351, 1) +
            formulaCell(1, 3, specialResult(0)) +
            (version == 2 ? biffRecord(0x0007, QByteArray("\x05Stra\xdf", 6))
                          : biffRecord(0x0207, le16(5) + QByteArray("Stra\xdf", 5)));
    file += label(2, 0, "Wei\xdf") + formulaCell(2, 1, leDouble(2.5)) +
            formulaCell(2, 2, specialResult(2, 7)) + formulaCell(2, 3, specialResult(1, 1));
    if (version == 2)
        file += biffRecord(0x0002, head(3, 1, 0) + le16(12)); // a whole number of Excel 2.x
    else
        file += number(3, 1, 12, 0);
    file += biffRecord(0x000A, {});

    const zv::test::TempFolder folder;
    const QString path = folder.write(QStringLiteral("liste.xls"), file);
    const auto source = openForeignSource(SourceKind::Excel, path);
    ASSERT_EQ(source->userTableNames(), QStringList{QStringLiteral("liste")});
    const auto table = source->openTable(QStringLiteral("liste"));
    EXPECT_EQ(table->fieldNames(), (QStringList{"Name", "Menge", "Datum", "Notiz"}));
    EXPECT_EQ(table->fields()[1].type, ForeignType::Double);
    EXPECT_EQ(table->fields()[2].type, ForeignType::Date);
    EXPECT_EQ(table->fields()[3].type, ForeignType::Text);
    EXPECT_EQ(allRows(*table),
              (std::vector<QVariantList>{{text("Müller"), 7.0, QDate(2024, 2, 29), text("Straß")},
                                         {text("Weiß"), 2.5, QVariant(), text("WAHR")},
                                         {QVariant(), 12.0, QVariant(), QVariant()}}));
}

INSTANTIATE_TEST_SUITE_P(Versions, OldWorksheets,
                         ::testing::Values(OldWorksheetCase{"biff2", 2}, OldWorksheetCase{"biff3", 3},
                                           OldWorksheetCase{"biff4", 4}),
                         [](const ::testing::TestParamInfo<OldWorksheetCase>& info) {
                             return std::string(info.param.label);
                         });

// A number that is none (not finite) is no value; a number in a date format beyond 31.12.9999 or
// before 30.12.1899 stays a number.
TEST(OldWorksheetNumbers, ThatAreNoneOrNoDatesReadAsNoValueAndAsNumbers)
{
    const auto cell = [](int row, int column, int format, double value) {
        return biffRecord(0x0203, le16(row) + le16(column) + le16(format) + leDouble(value));
    };
    QByteArray file = biffRecord(0x0409, le16(0) + le16(0x0010));
    file += biffRecord(0x041E, le16(0) + QByteArray(1, char(10)) + "DD.MM.YYYY");
    file += biffRecord(0x0443, QByteArray("\x00\x00", 2) + QByteArray(10, '\0'));
    file += biffRecord(0x0204, le16(0) + le16(0) + le16(0) + le16(5) + "Datum");
    file +=
        cell(1, 0, 0, std::numeric_limits<double>::quiet_NaN()) + cell(2, 0, 0, 1e300) + cell(3, 0, 0, -3);
    file += biffRecord(0x000A, {});
    const zv::test::TempFolder folder;
    const auto table = openForeignSource(SourceKind::Excel, folder.write(QStringLiteral("zahlen.xls"), file))
                           ->openTable("zahlen");
    EXPECT_EQ(table->fields()[0].type, ForeignType::Double);
    EXPECT_EQ(allRows(*table), (std::vector<QVariantList>{{QVariant()}, {1e300}, {-3.0}}));
}

// A date and time of a worksheet is the wall-clock time it shows, also where the local zone skips
// that hour when its summer time starts (São Paulo skipped the midnight of 17 October 1993).
TEST(WorksheetDateTimes, StandAsWrittenWhereTheLocalZoneSkipsTheirMidnight)
{
    const zv::test::LocalZone zone("America/Sao_Paulo");
    QByteArray file = biffRecord(0x0409, le16(0) + le16(0x0010));
    file += biffRecord(0x041E, le16(0) + QByteArray(1, char(16)) + "DD.MM.YYYY hh:mm");
    file += biffRecord(0x0443, QByteArray("\x00\x00", 2) + QByteArray(10, '\0'));
    file += biffRecord(0x0204, le16(0) + le16(0) + le16(0) + le16(10) + "Eingestellt");
    const double midnight = QDate(1899, 12, 30).daysTo(QDate(1993, 10, 17));
    file += biffRecord(0x0203, le16(1) + le16(0) + le16(0) + leDouble(midnight));
    file += biffRecord(0x0203, le16(2) + le16(0) + le16(0) + leDouble(midnight + 0.5));
    file += biffRecord(0x000A, {});
    const zv::test::TempFolder folder;
    const auto table =
        openForeignSource(SourceKind::Excel, folder.write(QStringLiteral("personal.xls"), file))
            ->openTable("personal");
    QStringList read;
    while (table->next())
        read << table->value(0).toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    EXPECT_EQ(read, (QStringList{"1993-10-17 00:00", "1993-10-17 12:00"}));
}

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
