#include "purchasing/lft_bestell_fixture.h"

#include "app/state/global_state.h"
#include "documents/store/arbeitstabelle.h"

namespace zv::test
{

void LftBestellTest::SetUp()
{
    FirmTest::SetUp();
    G().Fakturierungsart = QStringLiteral("Netto");
    G().Format_Preis = QStringLiteral("#,##0.00");
    G().Format_Menge = QStringLiteral("#,##0.00");
    G().Homewaehrung = QStringLiteral("EUR");
    execute("INSERT INTO Ust_Tabelle (Bezeichnung, Kurzbezeichnung, Steuersatz, In_Hundert) VALUES "
            "('voll', 'voll', '19', 0)");
    execute(
        "INSERT INTO UstGruppe_Tabelle (Umsatzsteuergruppe, Steuersatz1, Steuersatz2) VALUES ('Voll', 2, 2)");
    execute(
        "INSERT INTO Lieferanten_Tabelle (Lieferantennummer, KdNr_Lieferant, Name_Firma, Vorname, Strasse, "
        "Land, Plz, Ort, L_Name_Firma, L_Strasse, L_Land, L_Plz, L_Ort) VALUES ('L1', 'KD-7', 'Holz AG', "
        "'Hans', 'Waldweg 1', 'D', '12345', 'Forst', 'Holz Lager', 'Hafen 2', 'D', '20000', 'Hamburg')");
    execute("INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Einheit, Umsatzsteuergruppe, "
            "Lieferanten_Nr1, "
            "Bestell_Nr1, Bestellmenge1, Einkaufspreis1, Lieferanten_Nr2, Bestell_Nr2, Bestellmenge2, "
            "Einkaufspreis2) VALUES ('A', 'Brett', 'Stk', 'Voll', 'L1', 'H-1', '5', '2,5', 'L2', 'X-9', "
            "'10', '3')");
    execute("UPDATE Version_Tabelle SET AktLftBestellnummer = 17");
}

void LftBestellTest::neueBestellung()
{
    GlobalState& g = G();
    g.Beleg_Nummer.clear();
    g.Beleg_Bearbeiten = false;
    g.Beleg_Duplizieren = false;
    g.Akt_Kundennummer = QStringLiteral("L1");
    g.Beleg_Anschrift1 = QStringLiteral("Hans Holz AG");
    g.Beleg_Anschrift3 = QStringLiteral("Waldweg 1");
    g.Beleg_R_Anschrift1 = QStringLiteral(" Holz Lager");
    g.Beleg_R_Anschrift3 = QStringLiteral("Hafen 2");
}

belege::Position LftBestellTest::position(const char* typ, const char* netto, const char* brutto)
{
    belege::Position p;
    p.Typ = QString::fromLatin1(typ);
    p.Bezeichnung = QStringLiteral("Posten");
    p.Gesamtpreis_Netto = QString::fromUtf8(netto);
    p.Gesamtpreis_Brutto = QString::fromUtf8(brutto);
    return p;
}

void LftBestellTest::inArbeitstabelle(const std::vector<belege::Position>& positionen)
{
    belege::richteArbeitstabelleEin(firmenDB());
    belege::leereArbeitstabelle(firmenDB());
    int nummer = 1;
    for (belege::Position p : positionen) {
        p.Positionsnummer = nummer++;
        belege::fuegeArbeitspositionAn(firmenDB(), p);
    }
}

void LftBestellTest::gespeicherteBestellung(const QString& nummer, const QStringList& nettoBetraege)
{
    execute("INSERT INTO Bestellungen_Lieferanten_Tabelle (Bestelldatum, Laufende_Bestellnummer, "
            "Lft_Kundennummer, "
            "Versandart, Mitteilung, SummeNetto) VALUES ('2017-03-05', ?, 'L1', 'Spedition', 'Bitte rasch', "
            "'1,00')",
            {nummer});
    int positionsnummer = 1;
    for (const QString& betrag : nettoBetraege) {
        execute("INSERT INTO Lft_Gesamt_Bestell_Tabelle (Bezeichnung, Gesamtpreis_Netto, Gesamtpreis_Brutto, "
                "Positionsnummer, Typ, Rechnungsnummer) VALUES ('Alt', ?, ?, ?, 'M', ?)",
                {betrag, betrag, positionsnummer++, nummer});
    }
}

} // namespace zv::test
