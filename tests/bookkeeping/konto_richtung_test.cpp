#include "bookkeeping/store/konto_richtung.h"

#include <gtest/gtest.h>

namespace zv::kasse
{
namespace
{

using format::Decimal;

TEST(BetragImKonto, ABookingAgainstTheAccountsDirectionCountsNegative)
{
    struct Fall {
        const char* art;
        const char* einAus;
        int erwartet;
    };
    const Fall faelle[] = {
        {"A", "A", 100}, {"A", "E", -100}, {"E", "E", 100}, {"E", "A", -100}, {"L", "A", 100},
        {"L", "E", 100}, {"P", "E", 100},  {"N", "A", 100}, {"", "E", 100},   {"A", "", 100},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(betragImKonto(QString::fromUtf8(f.art), QString::fromUtf8(f.einAus), Decimal(100)),
                  Decimal(f.erwartet))
            << f.art << " " << f.einAus;
}

} // namespace
} // namespace zv::kasse
