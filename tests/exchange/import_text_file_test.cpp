// The ";" text files: header names, values of a line, line ends and limits.
#include "exchange/import_text_file.h"
#include "platform/runtime/numbered_error.h"

#include <gtest/gtest.h>

namespace zv::exchange
{
namespace
{

// Checks the reading of ";" separated text files, from raw bytes to single values. ImportTextLines
// decodes the bytes and hands out lines, importHeaderNames() splits the first line into names,
// importLineValue() picks one value by its index, and checkImportLineLimits() raises error 9 for a
// line with too many fields or characters. A separator at the very end closes the last field and
// does not open another, a rule shared by the names and the field limit.
struct HeaderCase {
    const char* line;
    QStringList names;
};

class ImportHeader : public ::testing::TestWithParam<HeaderCase>
{
};

// The last field is named whether the line ends with ";" or not.
TEST_P(ImportHeader, NamesEveryFieldBetweenSeparatorsWithEmptyNamesAsLeer)
{
    EXPECT_EQ(importHeaderNames(QString::fromUtf8(GetParam().line)), GetParam().names) << GetParam().line;
}

// Commas are part of a name. An empty line gives no names at all, not a single "Leer".
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportHeader,
    ::testing::Values(HeaderCase{"Name;Ort", {"Name", "Ort"}}, HeaderCase{"Name;Ort;", {"Name", "Ort"}},
                      HeaderCase{"a;b;c", {"a", "b", "c"}}, HeaderCase{"a;b;c;", {"a", "b", "c"}},
                      HeaderCase{";b;;d;", {"Leer", "b", "Leer", "d"}},
                      HeaderCase{";b;;d", {"Leer", "b", "Leer", "d"}}, HeaderCase{"a,b;c;", {"a,b", "c"}},
                      HeaderCase{"abc", {"abc"}}, HeaderCase{"", {}}));

struct LineCase {
    const char* line;
    const char* values[3];
};

class LineValues : public ::testing::TestWithParam<LineCase>
{
};

// The index starts at 0, and one past the last field gives an empty text. Qt treats null and empty
// strings as equal, so the check accepts either.
TEST_P(LineValues, GiveValueNBetweenTheNthAndTheNextSeparator)
{
    const LineCase& c = GetParam();
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(importLineValue(QString::fromUtf8(c.line), n), QString::fromUtf8(c.values[n])) << n;
}

// Quotation marks have no special meaning and blanks are kept, so values arrive as they stand
// between the separators.
INSTANTIATE_TEST_SUITE_P(Cases, LineValues,
                         ::testing::Values(LineCase{"1;2;3", {"1", "2", "3"}},
                                           LineCase{"1;2;3;", {"1", "2", "3"}},
                                           LineCase{"1;;3", {"1", "", "3"}}, LineCase{"1", {"1", "", ""}},
                                           LineCase{"1;2;3;4;5", {"1", "2", "3"}}, LineCase{"", {"", "", ""}},
                                           LineCase{"\"a b\"; x ;", {"\"a b\"", " x ", ""}}));

// Asks atEnd() before each next(), so a line feed at the end of the file must not yield another,
// empty line.
QStringList linesOf(const QByteArray& bytes)
{
    ImportTextLines file(bytes);
    QStringList lines;
    while (!file.atEnd())
        lines << file.next();
    return lines;
}

TEST(ImportLines, EndAtLineFeedsWithCarriageReturnsLeftOutInWindows1252)
{
    EXPECT_EQ(linesOf("a;b;\r\n1;2\r\n"), linesOf("a;b;\n1;2\n"));
    EXPECT_EQ(linesOf("a;b;\n1;2"), (QStringList{"a;b;", "1;2"}));
    // A carriage return alone does not end a line. It is dropped, and the text around it joins
    // into one line.
    EXPECT_EQ(linesOf("a;b;\r1;2\r"), QStringList{"a;b;1;2"});
    EXPECT_EQ(linesOf("M\xfcller;\x80;\n"), QStringList{QString::fromUtf8("Müller;€;")});
}

// A whole file is read in one encoding: a UTF-8 line after plain ASCII lines is UTF-8, a Windows-1252
// letter anywhere makes every line Windows-1252.
TEST(ImportLines, ReadUtf8FilesWithOrWithoutTheMarkAndWindows1252Files)
{
    EXPECT_EQ(linesOf("Name;Ort;\r\nM\xc3\xbcller;K\xc3\xb6ln;\r\n"),
              (QStringList{"Name;Ort;", QString::fromUtf8("Müller;Köln;")}));
    // The mark must not become part of the first header name.
    EXPECT_EQ(linesOf("\xef\xbb\xbfName;Ort;\r\nM\xc3\xbcller;\r\n"),
              (QStringList{"Name;Ort;", QString::fromUtf8("Müller;")}));
    // A lone 0xFC is not valid UTF-8, which turns the first line into Windows-1252 as well.
    EXPECT_EQ(linesOf("Name;Gru\xdf\x93;\nM\xfcller;\n"),
              (QStringList{QString::fromUtf8("Name;Gruß“;"), QString::fromUtf8("Müller;")}));
    // The bytes 0xDF 0x93 would also form a valid UTF-8 pair, so validity alone does not settle
    // the encoding: this file must still be read as Windows-1252.
    EXPECT_EQ(linesOf("Name;\nGru\xdf\x93;\n"), (QStringList{"Name;", QString::fromUtf8("Gruß“;")}));
}

TEST(ImportLines, BeyondTheirLimitsRaiseError9)
{
    // Gives 0 when nothing is thrown, so accepted and refused lines can be compared in the same
    // way.
    const auto error = [](const QString& line, bool article) {
        try {
            checkImportLineLimits(line, article);
            return 0;
        } catch (const NumberedError& e) {
            return e.number();
        }
    };
    EXPECT_EQ(error(QString(99, u';'), false), 0);
    EXPECT_EQ(error(QString(100, u';'), false), 9);
    EXPECT_EQ(error(QString(119, u';'), true), 0);
    EXPECT_EQ(error(QString(118, u';') + u'x', true), 0);
    EXPECT_EQ(error(QString(119, u';') + u'x', true), 9);
    EXPECT_EQ(error(QString(32766, u'x'), false), 0);
    EXPECT_EQ(error(QString(32767, u'x'), false), 9);
}

} // namespace
} // namespace zv::exchange
