#include "bookkeeping/store/afa_jahr.h"
#include "bookkeeping/store/afa_plan.h"
#include "platform/format/format_mask.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zv::anlagen
{
namespace
{

using format::Decimal;

struct Fall {
    const char* name;
    const char* datum;
    const char* wert;
    const char* jahre;
    bool degressiv;
    const char* prozent;
    bool vereinfachung;
    QStringList sonder; // "Sond %" of rows 1, 2, ...
    QStringList zeilen; // the amounts of the rows written; the rest stays empty
};

AfaEingaben eingaben(const Fall& fall)
{
    AfaEingaben e{.anschaffungsdatum = QString::fromUtf8(fall.datum),
                  .anschaffungswert = QString::fromUtf8(fall.wert),
                  .nutzungsdauer = QString::fromUtf8(fall.jahre),
                  .degressiv = fall.degressiv,
                  .prozent = QString::fromUtf8(fall.prozent),
                  .vereinfachung = fall.vereinfachung};
    for (int k = 0; k < fall.sonder.size(); ++k)
        e.sonderProzent[std::size_t(k)] = fall.sonder[k];
    return e;
}

QStringList zeilenDes(const AfaPlan& plan)
{
    QStringList zeilen;
    for (const QString& text : betragsTexte(plan))
        zeilen << text;
    while (!zeilen.isEmpty() && zeilen.back().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

Decimal summe(const AfaPlan& plan)
{
    Decimal s;
    for (const auto& betrag : plan.betraege)
        s += betrag.value_or(Decimal());
    return s;
}

TEST(CalcBetraege, ComputesTheWorkedSchedulesAndLeavesOneAsMemoValue)
{
    // clang-format off
    const Fall faelle[] = {
        {"linear, bought 15.04.", "15.04.2024", "10.000,00", "5", false, "0,00", false, {}, {"1.500,00", "2.000,00", "2.000,00", "2.000,00", "2.000,00", "499,00"}},
        {"linear, simplified, September", "10.09.2024", "10.000,00", "5", false, "0,00", true, {}, {"1.000,00", "2.000,00", "2.000,00", "2.000,00", "2.000,00", "999,00"}},
        {"linear, simplified, March", "10.03.2024", "10.000,00", "5", false, "0,00", true, {}, {"2.000,00", "2.000,00", "2.000,00", "2.000,00", "1.999,00"}},
        {"linear, simplified, February, 20 % special in row 1", "01.02.2024", "10.000,00", "5", false, "0,00", true, {"20,00"}, {"4.000,00", "2.000,00", "2.000,00", "1.999,00"}},
        {"declining 20 %, bought 15.04.", "15.04.2024", "10.000,00", "5", true, "20,00", false, {}, {"1.500,00", "1.700,00", "1.360,00", "1.088,00", "4.351,00"}},
        {"declining 20 %, simplified, September", "10.09.2024", "10.000,00", "5", true, "20,00", true, {}, {"1.000,00", "1.800,00", "1.440,00", "1.152,00", "4.607,00"}},
        {"declining 20 %, simplified, March", "10.03.2024", "10.000,00", "5", true, "20,00", true, {}, {"2.000,00", "1.600,00", "1.280,00", "1.024,00", "4.095,00"}},
        {"1.000,50 over 3 years, January, half to even", "15.01.2024", "1.000,50", "3", false, "0,00", true, {}, {"334,00", "334,00", "331,50"}},
        {"333,00 over 2 years, August", "15.08.2024", "333,00", "2", false, "0,00", true, {}, {"83,00", "166,00", "83,00"}},
        {"1.000,00 over 1 year, April", "01.04.2024", "1.000,00", "1", false, "0,00", false, {}, {"750,00", "249,00"}},
        {"10.000,00 over 5 years, January, not simplified", "02.01.2024", "10.000,00", "5", false, "0,00", false, {}, {"2.000,00", "2.000,00", "2.000,00", "2.000,00", "1.999,00"}},
        // A car of the official depreciation table (6 years) bought on 15.04.: pro rata by months,
        // the month of purchase counted.
        {"car over 6 years pro rata", "15.04.2024", "30.000,00", "6", false, "0,00", false, {}, {"3.750,00", "5.000,00", "5.000,00", "5.000,00", "5.000,00", "5.000,00", "1.249,00"}},
        {"10 years with a short first year fill all eleven rows", "01.07.2024", "11.000,00", "10", false, "0,00", false, {}, {"550,00", "1.100,00", "1.100,00", "1.100,00", "1.100,00", "1.100,00", "1.100,00", "1.100,00", "1.100,00", "1.100,00", "549,00"}},
        // A special percentage late in the schedule writes off what is left less 1, not more.
        {"late special percentage capped", "10.03.2024", "10.000,00", "5", false, "0,00", true, {"", "", "", "50,00"}, {"2.000,00", "2.000,00", "2.000,00", "3.999,00"}},
        // 0,00 in "Sond %" is no special percentage: the last row still keeps the memo value.
        {"special percentage 0,00 counts as empty", "10.03.2024", "10.000,00", "5", false, "0,00", true, {"", "", "", "", "0,00"}, {"2.000,00", "2.000,00", "2.000,00", "2.000,00", "1.999,00"}},
        {"declining with a special percentage in row 1", "15.04.2024", "10.000,00", "5", true, "20,00", false, {"10,00"}, {"2.500,00", "1.500,00", "1.200,00", "960,00", "3.839,00"}},
        {"January in a one-year schedule keeps the memo value", "05.01.2024", "1.000,00", "1", false, "0,00", false, {}, {"999,00"}},
    };
    // clang-format on
    for (const Fall& fall : faelle) {
        const AfaPlan plan = CalcBeträge(eingaben(fall));
        EXPECT_EQ(plan.art, AfaPlan::Art::Berechnet) << fall.name;
        EXPECT_FALSE(plan.hinweis) << fall.name;
        EXPECT_EQ(zeilenDes(plan), fall.zeilen) << fall.name;
        EXPECT_EQ(summe(plan), Decimal::fromText(QString::fromUtf8(fall.wert)) - Decimal(1)) << fall.name;
    }
}

TEST(CalcBetraege, AsksForWhatIsMissingAndLeavesTheRowsAloneWhereItCannotCompute)
{
    struct Art {
        const char* name;
        Fall fall;
        AfaPlan::Art art;
        QString hinweis;
        int feld;
    };
    // clang-format off
    const Art faelle[] = {
        {"no date", {"", "", "1.000,00", "5", false, "", false, {}, {}}, AfaPlan::Art::Unveraendert, {}, -1},
        {"no value", {"", "01.01.2024", "", "5", false, "", false, {}, {}}, AfaPlan::Art::Unveraendert, {}, -1},
        {"no life", {"", "01.01.2024", "1.000,00", "", false, "", false, {}, {}}, AfaPlan::Art::Unveraendert, {}, -1},
        {"linear, life 0", {"", "01.01.2024", "1.000,00", "0", false, "", false, {}, {}}, AfaPlan::Art::Geleert, QStringLiteral("Zuerst Nutzungsdauer eingeben"), kBoxNutzungsdauer},
        {"declining, life 0", {"", "01.01.2024", "1.000,00", "0", true, "20,00", false, {}, {}}, AfaPlan::Art::Geleert, QStringLiteral("Zuerst Nutzungsdauer eingeben"), kBoxNutzungsdauer},
        {"declining without a percentage", {"", "01.01.2024", "1.000,00", "5", true, "", false, {}, {}}, AfaPlan::Art::Geleert, QStringLiteral("Zuerst Prozentwert eingeben"), kBoxProzent},
        {"declining at 0,00 %", {"", "01.01.2024", "1.000,00", "5", true, "0,00", false, {}, {}}, AfaPlan::Art::Geleert, {}, -1},
    };
    // clang-format on
    for (const Art& a : faelle) {
        const AfaPlan plan = CalcBeträge(eingaben(a.fall));
        EXPECT_EQ(plan.art, a.art) << a.name;
        EXPECT_EQ(zeilenDes(plan), QStringList()) << a.name;
        EXPECT_EQ(plan.hinweis ? plan.hinweis->text : QString(), a.hinweis) << a.name;
        EXPECT_EQ(plan.hinweis ? plan.hinweis->field : -1, a.feld) << a.name;
    }
    AfaEingaben geringwertig = eingaben({"", "01.03.2024", "800,00", "5", false, "", true, {}, {}});
    geringwertig.geringwertig = true;
    EXPECT_EQ(CalcBeträge(geringwertig).art, AfaPlan::Art::Unveraendert);
}

TEST(AfaImJahr, ReadsTheYearAndTheBookValuesFromTheStoredRows)
{
    GespeicherterPlan plan{.anschaffungsdatum = QDate(2024, 4, 15),
                           .anschaffungswert = QStringLiteral("1.000,00")};
    plan.betraege[0] = QStringLiteral("200,00");
    plan.betraege[1] = QStringLiteral("300,00");
    plan.betraege[3] = QStringLiteral("1.234,5");
    struct Jahr {
        int jahr;
        const char* anfang;
        const char* betrag;
        const char* ende;
    };
    const Jahr jahre[] = {
        {2024, "1.000,00", "200,00", "800,00"}, {2025, "800,00", "300,00", "500,00"},
        {2026, "500,00", "0,00", "500,00"},     {2027, "500,00", "1.234,50", "-734,50"},
        {2034, "-734,50", "0,00", "-734,50"},   {2035, "-734,50", "0,00", "-734,50"},
    };
    auto geld = [](const Decimal& d) { return format::Format(d, QStringLiteral("#,##0.00")); };
    for (const Jahr& j : jahre) {
        const std::optional<AfaImJahr> jahr = afaImJahr(plan, j.jahr);
        ASSERT_TRUE(jahr) << j.jahr;
        EXPECT_EQ(geld(jahr->wertAmJahresanfang), QString::fromUtf8(j.anfang)) << j.jahr;
        EXPECT_EQ(geld(jahr->betrag), QString::fromUtf8(j.betrag)) << j.jahr;
        EXPECT_EQ(geld(jahr->wertAmJahresende), QString::fromUtf8(j.ende)) << j.jahr;
    }
    EXPECT_FALSE(afaImJahr(plan, 2023));
    plan.betraege[10] = QStringLiteral("11,00");
    EXPECT_EQ(geld(afaImJahr(plan, 2034)->betrag), QStringLiteral("11,00"));
    EXPECT_EQ(geld(afaImJahr(plan, 2035)->wertAmJahresanfang), QStringLiteral("-745,50"));
}

} // namespace
} // namespace zv::anlagen
