#include "schema/field_descriptors.h"

#include <gtest/gtest.h>

#include <span>

namespace
{

using zv::FeldDef;

struct Spot {
    const char* table;
    int pos;
    QString name;
    int type;
    int size;
    QString title;
};

std::span<const FeldDef> byName(const QString& table)
{
    if (table == "Kunden")
        return zv::Felder_Kunden();
    if (table == "Artikel")
        return zv::Felder_Artikel();
    if (table == "Lieferanten")
        return zv::Felder_Lieferanten();
    if (table == "Mitarbeiter")
        return zv::Felder_Mitarbeiter();
    return zv::Felder_Kasse();
}

TEST(FieldDescriptors, DeclaredSizesAndUsedPositions)
{
    struct Case {
        const char* table;
        std::size_t declared;
        int used;
    };
    const Case cases[] = {
        {"Kunden", 42, 37},      {"Artikel", 91, 91}, {"Lieferanten", 42, 31},
        {"Mitarbeiter", 36, 33}, {"Kasse", 13, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const auto table = byName(c.table);
        ASSERT_EQ(table.size(), c.declared);
        for (int pos = 0; pos < int(table.size()); ++pos) {
            SCOPED_TRACE(pos);
            const FeldDef& def = table[pos];
            if (pos < c.used) {
                EXPECT_FALSE(def.Feldname.isEmpty());
                EXPECT_FALSE(def.Titel.isEmpty());
                EXPECT_TRUE(def.Typ == 3 || def.Typ == 4 || def.Typ == 7 || def.Typ == 8 || def.Typ == 10);
                if (def.Typ == 10) {
                    EXPECT_GE(def.Groesse, 1);
                    EXPECT_LE(def.Groesse, 255);
                }
            } else {
                EXPECT_TRUE(def.Feldname.isEmpty());
                EXPECT_TRUE(def.Titel.isEmpty());
                EXPECT_EQ(def.Typ, 0);
                EXPECT_EQ(def.Groesse, 0);
            }
        }
    }
}

TEST(FieldDescriptors, SpotChecks)
{
    const Spot spots[] = {
        {"Kunden", 0, "Kundennummer", 10, 15, "Kundennummer"},
        {"Kunden", 1, "Name_Firma", 10, 30, "Name/Firma"},
        {"Kunden", 17, "E_Mail", 10, 50, "E-Mail"},
        {"Kunden", 21, "LBestellung", 8, 0, "LBestellung"},
        {"Kunden", 27, "Datum", 8, 0, "Datum"},
        {"Kunden", 28, "Preisgruppe", 10, 1, "Preisgruppe"},
        {"Kunden", 32, "Kontoinhaber", 10, 35, "Kontoinhaber"},
        {"Kunden", 36, "Bemerkung", 10, 200, "Bemerkung"},
        {"Artikel", 0, "Bestellnummer", 10, 25, "Bestellnummer"},
        {"Artikel", 5, "Grösse", 10, 25, "Grösse"},
        {"Artikel", 14, "AktBestand", 7, 10, "Aktueller Bestand"},
        {"Artikel", 15, "Mindestbestand", 7, 10, "Mindestbestand"},
        {"Artikel", 16, "Lagerartikel", 3, 1, "Lagerartikel"},
        {"Artikel", 17, "Lagerort", 10, 100, "Lagerort"},
        {"Artikel", 18, "Einkaufspreis", 10, 10, "Einkaufspreis"},
        {"Artikel", 79, "Lieferant1", 10, 50, "Lieferant1"},
        {"Artikel", 80, "Lieferanten_Nr1", 10, 15, "Lieferanten_Nr. 1"},
        {"Artikel", 81, "Bestell_Nr1", 10, 25, "Bestell-Nr. 1"},
        {"Artikel", 83, "Lieferzeit1", 10, 3, "Lieferzeit1"},
        {"Artikel", 86, "Lieferanten_Nr2", 10, 15, "Lieferanten_Nr. 2"},
        {"Artikel", 90, "Einkaufspreis2", 10, 10, "Einkaufspreis2"},
        {"Lieferanten", 1, "KdNr_Lieferant", 10, 15, "Kd.-Nr. beim Lieferant"},
        {"Lieferanten", 17, "L_Ort", 10, 25, "L_Ort"},
        {"Lieferanten", 20, "E_Mail", 10, 50, "E_Mail"},
        {"Lieferanten", 24, "Kontoinhaber", 10, 40, "Kontoinhaber"},
        {"Lieferanten", 29, "Währung", 10, 5, "Währung"},
        {"Lieferanten", 30, "Bemerkung", 10, 200, "Bemerkung"},
        {"Mitarbeiter", 2, "Vorname", 10, 15, "Vorname"},
        {"Mitarbeiter", 11, "Geburtsdatum", 8, 10, "Geburtsdatum"},
        {"Mitarbeiter", 16, "E_Mail", 10, 50, "E-Mail"},
        {"Mitarbeiter", 18, "Provision_auf", 10, 20, "Provision auf"},
        {"Mitarbeiter", 19, "Faellig_bei", 10, 20, "Fällig bei"},
        {"Mitarbeiter", 27, "Datum", 8, 10, "Datum"},
        {"Mitarbeiter", 32, "Bemerkung", 10, 200, "Bemerkung"},
        {"Kasse", 0, "Belegdatum", 10, 10, "Belegdatum"},
        {"Kasse", 2, "Afa_Konto", 4, 6, "Afa-Konto"},
        {"Kasse", 4, "Steuersatz", 7, 0, "Steuersatz"},
        {"Kasse", 7, "Kategorie", 3, 0, "Kategorie"},
        {"Kasse", 8, "Kasse_Bank", 3, 0, "Kasse/Bank"},
        {"Kasse", 9, "Empf_Vendr", 10, 50, "Empfänger/Vendrakgeber"},
        {"Kasse", 11, "Verwzweck2", 10, 50, "Noch Verwendungszweck"},
        {"Kasse", 12, "Ein_Aus", 10, 1, "Einnahme/Ausgabe"},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(std::string(s.table) + " " + std::to_string(s.pos));
        const FeldDef& def = byName(s.table)[s.pos];
        EXPECT_EQ(def.Feldname, s.name);
        EXPECT_EQ(def.Typ, s.type);
        EXPECT_EQ(def.Groesse, s.size);
        EXPECT_EQ(def.Titel, s.title);
    }
}

// The price matrix, written out as it stands, not by the rule that builds it.
TEST(FieldDescriptors, ArticlePriceMatrix)
{
    const char* names[60] = {
        "ab_Einheit1_1",  "Preis1_1",  "ab_Einheit2_1",  "Preis2_1",  "ab_Einheit3_1",  "Preis3_1",
        "ab_Einheit4_1",  "Preis4_1",  "ab_Einheit5_1",  "Preis5_1",  "ab_Einheit6_1",  "Preis6_1",
        "ab_Einheit7_1",  "Preis7_1",  "ab_Einheit8_1",  "Preis8_1",  "ab_Einheit9_1",  "Preis9_1",
        "ab_Einheit10_1", "Preis10_1", "ab_Einheit1_2",  "Preis1_2",  "ab_Einheit2_2",  "Preis2_2",
        "ab_Einheit3_2",  "Preis3_2",  "ab_Einheit4_2",  "Preis4_2",  "ab_Einheit5_2",  "Preis5_2",
        "ab_Einheit6_2",  "Preis6_2",  "ab_Einheit7_2",  "Preis7_2",  "ab_Einheit8_2",  "Preis8_2",
        "ab_Einheit9_2",  "Preis9_2",  "ab_Einheit10_2", "Preis10_2", "ab_Einheit1_3",  "Preis1_3",
        "ab_Einheit2_3",  "Preis2_3",  "ab_Einheit3_3",  "Preis3_3",  "ab_Einheit4_3",  "Preis4_3",
        "ab_Einheit5_3",  "Preis5_3",  "ab_Einheit6_3",  "Preis6_3",  "ab_Einheit7_3",  "Preis7_3",
        "ab_Einheit8_3",  "Preis8_3",  "ab_Einheit9_3",  "Preis9_3",  "ab_Einheit10_3", "Preis10_3",
    };
    const auto& artikel = zv::Felder_Artikel();
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(19 + i);
        EXPECT_EQ(artikel[19 + i].Feldname, QString::fromUtf8(names[i]));
        EXPECT_EQ(artikel[19 + i].Titel, QString::fromUtf8(names[i]));
        EXPECT_EQ(artikel[19 + i].Typ, 10);
        EXPECT_EQ(artikel[19 + i].Groesse, 10);
    }
}

} // namespace
