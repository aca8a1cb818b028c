#include "bookkeeping/store/kassen_suche.h"
#include "platform/db/core/db_error.h"
#include "platform/format/conversion_error.h"

#include <gtest/gtest.h>

namespace zv::kasse
{
namespace
{

TEST(KassenSucheTest, ConditionsCompareTheVoucherDateAsADateAndBindNumbersAndTexts)
{
    struct Fall {
        KriteriumZeile zeile;
        const char* kriterium;
    };
    const Fall faelle[] = {
        {{"Belegdatum", "=", "15.03.2017"}, "[Sort_Datum1] = 20170315"},
        {{"Belegdatum", "<", "1.2.17"}, "[Sort_Datum1] < 20170201"},
        {{"Belegdatum", "Like", "*.03.2017"}, "[Belegdatum] Like '*.03.2017'"},
        {{"Afa_Konto", "=", "4400"}, "[Afa_Konto] = 4400"},
        {{"Betrag", ">", "119,5"}, "[Betrag] > 119.5"},
        {{"Belegnummer", "=", "4400"}, "[Belegnummer] = '4400'"},
        {{"Buchungstext", "Like", "Miete*"}, "[Buchungstext] Like 'Miete*'"},
        {{"Empf_Vendr", "=", "O'Neill"}, "[Empf_Vendr] = 'O''Neill'"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.kriterium);
        EXPECT_EQ(suchKriterium(fall.zeile, QStringLiteral("and"), std::nullopt),
                  QString::fromUtf8(fall.kriterium));
    }
    EXPECT_EQ(suchKriterium({"Buchungstext", "=", "Miete"}, QStringLiteral("or"),
                            KriteriumZeile{"Betrag", ">", "100"}),
              QStringLiteral("[Buchungstext] = 'Miete' or [Betrag] > 100"));
}

TEST(KassenSucheTest, ValuesThatAreNoDateOrNumberAreRefused)
{
    EXPECT_THROW(suchKriterium({"Belegdatum", "=", "31.2.2017"}, QStringLiteral("and"), std::nullopt),
                 format::ConversionError);
    EXPECT_THROW(suchKriterium({"Betrag", "=", "1 OR 1=1"}, QStringLiteral("and"), std::nullopt),
                 format::ConversionError);
    EXPECT_THROW(suchKriterium({"Betrag", "=", "1"}, QStringLiteral("xor"), KriteriumZeile{"Mwst", "=", "1"}),
                 db::DbError);
    EXPECT_THROW(suchKriterium({"Ident_Nr", "=", "1"}, QStringLiteral("and"), std::nullopt), db::DbError);
}

} // namespace
} // namespace zv::kasse
