// The designer of supplier-order forms offers every name a print fills, with samples, without rows.
#include "support/firm_fixture.h"

#include "documents/store/arbeitstabelle.h"
#include "platform/report/job_core.h"
#include "printing/lft_formular_designer.h"

#include <gtest/gtest.h>

namespace zv::druck
{
namespace
{

class LftDesigner : public test::FirmTest
{
};

struct Designername {
    const char* name;
    bool feld;
    report::ValueType typ;
    const char* beispiel;
};

TEST_F(LftDesigner, EveryVariableAndFieldOfAPrintIsOfferedWithASampleAlsoWithoutAnyRow)
{
    belege::richteArbeitstabelleEin(firmenDB());
    report::JobCore job;
    definiereLftDesignerwerte(job, firmenDB());
    using report::ValueType;
    const Designername faelle[] = {
        {"Bestellnummer", true, ValueType::Text, "Bestellnummer"},
        {"Positionsnummer", true, ValueType::Number, "1"},
        {"Untergruppe", true, ValueType::Text, "Untergruppe"},
        {"Gesamtpreis", true, ValueType::Text, "Gesamtpreis"},
        {"Lft_Artikelnummer", true, ValueType::Text, "Lft_Artikelnummer"},
        {"F_Firma", false, ValueType::Text, "F_Firma"},
        {"Afa_NichtAb", false, ValueType::Number, "Afa_NichtAb"},
        {"Laufende_Bestellnummer", false, ValueType::Text, "Laufende_Bestellnummer"},
        {"B_SortDatum", false, ValueType::Number, "B_SortDatum"},
        {"Mitteilung", false, ValueType::Text, "Mitteilung"},
        {"Mwstsumme", false, ValueType::Text, "Mwstsumme"},
        {"Rechnungswährung", false, ValueType::Text, "Rechnungswährung"},
    };
    for (const Designername& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto& werte = fall.feld ? job.values().fields() : job.values().variables();
        const QString name = QString::fromUtf8(fall.name);
        ASSERT_TRUE(werte.contains(name));
        EXPECT_EQ(werte.value(name).type, fall.typ);
        EXPECT_EQ(werte.value(name).text, QString::fromUtf8(fall.beispiel));
    }
    EXPECT_EQ(job.values().fields().size(), 22);
    EXPECT_EQ(job.values().variables().size(), 28 + 25 + 5);
}

} // namespace
} // namespace zv::druck
