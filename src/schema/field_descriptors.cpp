#include "schema/field_descriptors.h"

#include <initializer_list>

namespace zv
{
namespace
{

constexpr int Integer = 3;
constexpr int Long = 4;
constexpr int Double = 7;
constexpr int Date = 8;
constexpr int Text = 10;

template <std::size_t N> std::array<FeldDef, N> fill(std::initializer_list<FeldDef> used)
{
    std::array<FeldDef, N> table{};
    std::size_t pos = 0;
    for (const FeldDef& def : used)
        table.at(pos++) = def;
    return table;
}

std::array<FeldDef, 42> buildKunden()
{
    return fill<42>({
        {"Kundennummer", Text, 15, "Kundennummer"},
        {"Name_Firma", Text, 30, "Name/Firma"},
        {"Vorname", Text, 30, "Vorname"},
        {"Zusatz", Text, 30, "Zusatz"},
        {"Strasse", Text, 30, "Strasse"},
        {"Land", Text, 5, "Land"},
        {"Plz", Text, 8, "Plz"},
        {"Ort", Text, 30, "Ort"},
        {"R_Name_Firma", Text, 30, "R_Name/Firma"},
        {"R_Vorname", Text, 30, "R_Vorname"},
        {"R_Zusatz", Text, 30, "R_Zusatz"},
        {"R_Strasse", Text, 30, "R_Strasse"},
        {"R_Land", Text, 5, "R_Land"},
        {"R_Plz", Text, 8, "R_Plz"},
        {"R_Ort", Text, 30, "R_Ort"},
        {"Telefon", Text, 18, "Telefon"},
        {"Telefax", Text, 18, "Telefax"},
        {"E_Mail", Text, 50, "E-Mail"},
        {"Anrede", Text, 18, "Anrede"},
        {"Briefanrede", Text, 30, "Briefanrede"},
        {"Bundesland", Text, 20, "Bundesland"},
        {"LBestellung", Date, 0, "LBestellung"},
        {"Gruppe", Text, 25, "Gruppe"},
        {"Stichwort", Text, 25, "Stichwort"},
        {"Freifeld1", Text, 30, "Freifeld1"},
        {"Freifeld2", Text, 30, "Freifeld2"},
        {"Freifeld3", Text, 30, "Freifeld3"},
        {"Datum", Date, 0, "Datum"},
        {"Preisgruppe", Text, 1, "Preisgruppe"},
        {"Rabatt1", Text, 5, "Rabatt1"},
        {"Rabatt2", Text, 5, "Rabatt2"},
        {"Rabatt3", Text, 5, "Rabatt3"},
        {"Kontoinhaber", Text, 35, "Kontoinhaber"},
        {"IBAN", Text, 34, "IBAN"},
        {"BIC", Text, 11, "BIC"},
        {"Bank", Text, 50, "Bank"},
        {"Bemerkung", Text, 200, "Bemerkung"},
    });
}

// Positions 19..78: three price groups of ten quantity steps, each step the quantity it
// applies from ("ab_Einheit<K>_<G>") followed by its price ("Preis<K>_<G>"), all Text 10.
constexpr int ErstePreisPosition = 19;
constexpr int Preisgruppen = 3;
constexpr int Mengenstaffeln = 10;

std::array<FeldDef, 91> buildArtikel()
{
    std::array<FeldDef, 91> table = fill<91>({
        {"Bestellnummer", Text, 25, "Bestellnummer"},
        {"Bezeichnung", Text, 50, "Bezeichnung"},
        {"Zusatz", Text, 200, "Zusatz"},
        {"Einheit", Text, 25, "Einheit"},
        {"Abmessungen", Text, 25, "Abmessungen"},
        {QStringLiteral("Grösse"), Text, 25, QStringLiteral("Grösse")},
        {"Farbe", Text, 25, "Farbe"},
        {"Freifeld1", Text, 25, "Freifeld1"},
        {"Freifeld2", Text, 25, "Freifeld2"},
        {"Freifeld3", Text, 25, "Freifeld3"},
        {"Umsatzsteuergruppe", Text, 30, "Umsatzsteuergruppe"},
        {"Artikelgruppe", Text, 25, "Artikelgruppe"},
        {"Untergruppe", Text, 25, "Untergruppe"},
        {"Provision", Text, 5, "Provision"},
        {"AktBestand", Double, 10, "Aktueller Bestand"},
        {"Mindestbestand", Double, 10, "Mindestbestand"},
        {"Lagerartikel", Integer, 1, "Lagerartikel"},
        {"Lagerort", Text, 100, "Lagerort"},
        {"Einkaufspreis", Text, 10, "Einkaufspreis"},
    });
    for (int g = 1; g <= Preisgruppen; ++g) {
        for (int k = 1; k <= Mengenstaffeln; ++k) {
            const int pos = ErstePreisPosition + 20 * (g - 1) + 2 * (k - 1);
            const QString ab = QStringLiteral("ab_Einheit%1_%2").arg(k).arg(g);
            const QString preis = QStringLiteral("Preis%1_%2").arg(k).arg(g);
            table.at(pos) = {ab, Text, 10, ab};
            table.at(pos + 1) = {preis, Text, 10, preis};
        }
    }
    const FeldDef lieferanten[] = {
        {"Lieferant1", Text, 50, "Lieferant1"},     {"Lieferanten_Nr1", Text, 15, "Lieferanten_Nr. 1"},
        {"Bestell_Nr1", Text, 25, "Bestell-Nr. 1"}, {"Bestellmenge1", Text, 10, "Bestellmenge1"},
        {"Lieferzeit1", Text, 3, "Lieferzeit1"},    {"Einkaufspreis1", Text, 10, "Einkaufspreis1"},
        {"Lieferant2", Text, 50, "Lieferant2"},     {"Lieferanten_Nr2", Text, 15, "Lieferanten_Nr. 2"},
        {"Bestell_Nr2", Text, 25, "Bestell-Nr. 2"}, {"Bestellmenge2", Text, 10, "Bestellmenge2"},
        {"Lieferzeit2", Text, 3, "Lieferzeit2"},    {"Einkaufspreis2", Text, 10, "Einkaufspreis2"},
    };
    int pos = ErstePreisPosition + Preisgruppen * 2 * Mengenstaffeln;
    for (const FeldDef& def : lieferanten)
        table.at(pos++) = def;
    return table;
}

std::array<FeldDef, 42> buildLieferanten()
{
    return fill<42>({
        {"Lieferantennummer", Text, 15, "Lieferantennummer"},
        {"KdNr_Lieferant", Text, 15, "Kd.-Nr. beim Lieferant"},
        {"Name_Firma", Text, 30, "Name/Firma"},
        {"Vorname", Text, 30, "Vorname"},
        {"Zusatz", Text, 30, "Zusatz"},
        {"Strasse", Text, 30, "Strasse"},
        {"Land", Text, 5, "Land"},
        {"Plz", Text, 8, "Plz"},
        {"Ort", Text, 30, "Ort"},
        {"Telefon", Text, 18, "Telefon"},
        {"Telefax", Text, 18, "Telefax"},
        {"L_Name_Firma", Text, 30, "L_Name/Firma"},
        {"L_Vorname", Text, 30, "L_Vorname"},
        {"L_Zusatz", Text, 30, "L_Zusatz"},
        {"L_Strasse", Text, 30, "L_Strasse"},
        {"L_Land", Text, 5, "L_Land"},
        {"L_Plz", Text, 8, "L_Plz"},
        {"L_Ort", Text, 25, "L_Ort"},
        {"L_Telefon", Text, 18, "L_Telefon"},
        {"L_Telefax", Text, 18, "L_Telefax"},
        {"E_Mail", Text, 50, "E_Mail"},
        {"Internet", Text, 50, "Internet"},
        {"Ansprechpartner", Text, 40, "Ansprechpartner"},
        {"Anrede", Text, 18, "Anrede"},
        {"Kontoinhaber", Text, 40, "Kontoinhaber"},
        {"IBAN", Text, 34, "IBAN"},
        {"BIC", Text, 11, "BIC"},
        {"Bank", Text, 50, "Bank"},
        {"Zahlungsweg", Text, 25, "Zahlungsweg"},
        {QStringLiteral("Währung"), Text, 5, QStringLiteral("Währung")},
        {"Bemerkung", Text, 200, "Bemerkung"},
    });
}

std::array<FeldDef, 36> buildMitarbeiter()
{
    return fill<36>({
        {"Mitarbeiternummer", Text, 15, "Mitarbeiternummer"},
        {"Name", Text, 25, "Name"},
        {"Vorname", Text, 15, "Vorname"},
        {"Zusatz", Text, 30, "Zusatz"},
        {"Strasse", Text, 30, "Strasse"},
        {"Land", Text, 5, "Land"},
        {"Plz", Text, 8, "Plz"},
        {"Ort", Text, 30, "Ort"},
        {"Anrede", Text, 18, "Anrede"},
        {"Briefanrede", Text, 30, "Briefanrede"},
        {"Familienstand", Text, 20, "Familienstand"},
        {"Geburtsdatum", Date, 10, "Geburtsdatum"},
        {"Telefon1", Text, 20, "Telefon1"},
        {"Telefon2", Text, 20, "Telefon2"},
        {"Handy", Text, 20, "Handy"},
        {"Telefax", Text, 20, "Telefax"},
        {"E_Mail", Text, 50, "E-Mail"},
        {"Provision", Text, 5, "Provision"},
        {"Provision_auf", Text, 20, "Provision auf"},
        {"Faellig_bei", Text, 20, QStringLiteral("Fällig bei")},
        {"Freifeld1", Text, 25, "Freifeld1"},
        {"Freifeld2", Text, 25, "Freifeld2"},
        {"Gruppe", Text, 25, "Gruppe"},
        {"Stichwort", Text, 25, "Stichwort"},
        {"Freifeld3", Text, 25, "Freifeld3"},
        {"Freifeld4", Text, 25, "Freifeld4"},
        {"Freifeld5", Text, 25, "Freifeld5"},
        {"Datum", Date, 10, "Datum"},
        {"Kontoinhaber", Text, 40, "Kontoinhaber"},
        {"IBAN", Text, 34, "IBAN"},
        {"BIC", Text, 11, "BIC"},
        {"Bank", Text, 50, "Bank"},
        {"Bemerkung", Text, 200, "Bemerkung"},
    });
}

std::array<FeldDef, 13> buildKasse()
{
    return fill<13>({
        {"Belegdatum", Text, 10, "Belegdatum"},
        {"Belegnummer", Text, 15, "Belegnummer"},
        {"Afa_Konto", Long, 6, "Afa-Konto"},
        {"Buchungstext", Text, 30, "Buchungstext"},
        {"Steuersatz", Double, 0, "Steuersatz"},
        {"Betrag", Double, 0, "Betrag"},
        {"Mwst", Double, 0, "Mwst"},
        {"Kategorie", Integer, 0, "Kategorie"},
        {"Kasse_Bank", Integer, 0, "Kasse/Bank"},
        {"Empf_Vendr", Text, 50, QStringLiteral("Empfänger/Vendrakgeber")},
        {"Verwzweck1", Text, 50, "Verwendungszweck"},
        {"Verwzweck2", Text, 50, "Noch Verwendungszweck"},
        {"Ein_Aus", Text, 1, "Einnahme/Ausgabe"},
    });
}

} // namespace

const std::array<FeldDef, 42>& Felder_Kunden()
{
    static const std::array<FeldDef, 42> table = buildKunden();
    return table;
}

const std::array<FeldDef, 91>& Felder_Artikel()
{
    static const std::array<FeldDef, 91> table = buildArtikel();
    return table;
}

const std::array<FeldDef, 42>& Felder_Lieferanten()
{
    static const std::array<FeldDef, 42> table = buildLieferanten();
    return table;
}

const std::array<FeldDef, 36>& Felder_Mitarbeiter()
{
    static const std::array<FeldDef, 36> table = buildMitarbeiter();
    return table;
}

const std::array<FeldDef, 13>& Felder_Kasse()
{
    static const std::array<FeldDef, 13> table = buildKasse();
    return table;
}

} // namespace zv
