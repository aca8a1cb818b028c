// What the number boxes of the entry panels show when the focus leaves them.
#include "documents/editor/zahl_verlassen.h"

#include <gtest/gtest.h>

namespace zv::belege
{
namespace
{

struct Fall {
    const char* name;
    Zahlbox art;
    const char* getippt;
    const char* gezeigt;
    bool zuGross;
};

class Verlassen : public ::testing::TestWithParam<Fall>
{
};

TEST_P(Verlassen, ShowsTheTidiedNumberOrRefusesIt)
{
    const Fall& f = GetParam();
    const VerlasseneZahl z = verlasseZahl(QString::fromUtf8(f.getippt), f.art);
    EXPECT_EQ(z.text, QString::fromUtf8(f.gezeigt));
    EXPECT_EQ(z.zuGross, f.zuGross);
}

INSTANTIATE_TEST_SUITE_P(
    Boxen, Verlassen,
    ::testing::Values(Fall{"QuantityWithFraction", Zahlbox::Menge, "2,5", "2,50", false},
                      Fall{"QuantityWholeStaysAsTyped", Zahlbox::Menge, "40000", "40000", false},
                      Fall{"QuantityNoNumberStays", Zahlbox::Menge, "viele", "viele", false},
                      Fall{"PriceFormatted", Zahlbox::Preis, "999999,99", "999.999,99", false},
                      Fall{"PriceMillionTooLarge", Zahlbox::Preis, "1000000", "", true},
                      Fall{"PriceNegative", Zahlbox::Preis, "-5", "-5,00", false},
                      Fall{"PriceNoNumberEmptied", Zahlbox::Preis, "zehn", "", false},
                      Fall{"PercentBelowBound", Zahlbox::Prozent, "99,5", "99,50", false},
                      Fall{"PercentHundredTooLarge", Zahlbox::Prozent, "100", "", true},
                      Fall{"PercentShownAsHundredTooLarge", Zahlbox::Prozent, "99,995", "", true},
                      Fall{"PercentJustBelowRounding", Zahlbox::Prozent, "99,994", "99,99", false},
                      Fall{"EmptyStaysEmpty", Zahlbox::Prozent, "", "", false}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zv::belege
