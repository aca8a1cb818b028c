#include "app/state/export_zeile.h"

#include <gtest/gtest.h>

namespace zv::test
{
namespace
{

using namespace Qt::StringLiterals;

// A text a spreadsheet would read as a formula gets an apostrophe, also when white space of any
// kind or control characters stand before its first sign; every other text is written as it is.
TEST(ExportZeile, ATextLikeAFormulaAfterLeadingBlanksAndControlCharactersStaysText)
{
    const std::pair<QString, QString> faelle[] = {
        {u"=SUMME(A1:A9)"_s, u"'=SUMME(A1:A9)"_s},
        {u"+49 30 1234"_s, u"'+49 30 1234"_s},
        {u"-Rabatt"_s, u"'-Rabatt"_s},
        {u"@Kunde"_s, u"'@Kunde"_s},
        {u"\t=1+2"_s, u"'\t=1+2"_s},
        {u"\r=1+2"_s, u"'\r=1+2"_s},
        {u"\n@A1"_s, u"'\n@A1"_s},
        {u"  \t\r\n -5"_s, u"'  \t\r\n -5"_s},
        {u" +1"_s, u"' +1"_s},
        {u"\v=1"_s, u"'\v=1"_s},                                            // vertical tab
        {u"\f=1"_s, u"'\f=1"_s},                                            // form feed
        {u"\u00A0=1"_s, u"'\u00A0=1"_s},                                    // no-break space
        {QString(QChar(0)) + u"=1"_s, QString(u'\'') + QChar(0) + u"=1"_s}, // NUL
        {u"\x01\x1B\x1F@A1"_s, u"'\x01\x1B\x1F@A1"_s},                      // other C0 controls
        {u"\x7F=1"_s, u"'\x7F=1"_s},                                        // DEL
        {u"\x7F\t\x7F\x01+1"_s, u"'\x7F\t\x7F\x01+1"_s},
        {u"\x7FMiete"_s, u"\x7FMiete"_s},
        {u"\u0081=1"_s, u"'\u0081=1"_s}, // the C1 controls Windows-1252 writes as their bytes
        {u"\u008D+1"_s, u"'\u008D+1"_s},
        {u"\u008F-1"_s, u"'\u008F-1"_s},
        {u"\u0090@A1"_s, u"'\u0090@A1"_s},
        {u"\u009D=1"_s, u"'\u009D=1"_s},
        {u"\u0080\u009F\u0081\t=1"_s, u"'\u0080\u009F\u0081\t=1"_s}, // the other C1 controls
        {u"\u0081Miete"_s, u"\u0081Miete"_s},
        {u"\u2003\u3000\u2028\u0085+1"_s,
         u"'\u2003\u3000\u2028\u0085+1"_s}, // em space, ideographic space, line separator, NEL
        {u"\v \u00A0\f\t-5"_s, u"'\v \u00A0\f\t-5"_s},
        {u"Miete ="_s, u"Miete ="_s},
        {u"\tMiete"_s, u"\tMiete"_s},
        {u"\u00A0Miete"_s, u"\u00A0Miete"_s},
        {u"'=schon Text"_s, u"'=schon Text"_s},
        {u"\u200B=1"_s, u"\u200B=1"_s}, // a zero-width space is no white space
        {u"   "_s, u"   "_s},
        {u"\v\f"_s, u"\v\f"_s},
        {u""_s, u""_s},
    };
    for (const auto& [wert, geschrieben] : faelle) {
        EXPECT_EQ(alsTextWert(wert), geschrieben) << wert.toUtf8().toHex().constData();
    }
}

} // namespace
} // namespace zv::test
