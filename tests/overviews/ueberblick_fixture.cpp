#include "ueberblick_fixture.h"

#include "app/state/global_state.h"
#include "platform/format/date_text.h"

#include <QDir>
#include <QFile>

namespace zv::test
{

void UeberblickTest::SetUp()
{
    FirmTest::SetUp();
    G().Fakturierungsart = QStringLiteral("Netto");
    G().Format_Preis = QStringLiteral("#,##0.00");
    G().Format_Menge = QStringLiteral("#,##0.00");
    execute("INSERT INTO Firmendaten_Tabelle (F_Firma) VALUES ('Zorbel Handel')");
    execute("INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Strasse, Land, Plz, Ort, "
            "R_Name_Firma, R_Plz, R_Ort, Preisgruppe, Rabatt1) VALUES "
            "('K1', 'Muster GmbH', 'Anna', 'Hauptstr. 1', 'D', '50667', 'Köln', 'Muster Zentrale', '10115', "
            "'Berlin', '2', '5'), "
            "('K2', 'Beispiel AG', NULL, NULL, NULL, '80331', 'München', NULL, NULL, NULL, NULL, NULL)");
    execute(
        "INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Lagerartikel, AktBestand, Mindestbestand) "
        "VALUES ('A', 'Schraube', 1, 10, 8), ('B', 'Mutter', 1, 5, NULL), ('C', 'Beratung', 0, 3, NULL), "
        "('D', 'Dübel', 1, NULL, NULL)");
}

void UeberblickTest::speichere(const Testbeleg& beleg)
{
    execute(
        "INSERT INTO Rechnung_Tabelle (VendrakArt, Bezahlt, Rechnungsdatum, Rechnungsnummer, Kundennummer, "
        "Name_Firma, Anschrift1, SummeNetto, SummeBrutto, R_SortDatum, Währung, Sammelrechnung, "
        "Angebotnummer, Angebotdatum) VALUES (?, ?, ?, ?, ?, 'Muster GmbH', 'Muster GmbH', '10,00', "
        "'11,90', ?, 'EUR', ?, ?, ?)",
        {beleg.art, beleg.bezahlt, beleg.datum.startOfDay(), beleg.nummer, beleg.kunde,
         format::ToSortNumber(beleg.datum), beleg.sammel,
         beleg.art == 1 ? QVariant(beleg.nummer) : QVariant(),
         beleg.art == 1 ? QVariant(beleg.datum.startOfDay()) : QVariant()});
    int nummer = 0;
    for (const QString& position : beleg.positionen) {
        const QStringList teile = position.split(QLatin1Char('|'));
        ++nummer;
        execute("INSERT INTO Gesamt_Bestell_Tabelle (Bestellnummer, Bezeichnung, Menge, Einzelpreis, "
                "MwSt_Prozent, "
                "Gesamtpreis_Netto, Gesamtpreis_Brutto, Positionsnummer, Typ, Rechnungsnummer) VALUES "
                "(?, ?, ?, '1,00', '19', '1,00', '1,19', ?, ?, ?)",
                {teile[0].isEmpty() ? QVariant() : QVariant(teile[0]),
                 QStringLiteral("Position %1").arg(nummer), teile.value(1), nummer,
                 teile[0].isEmpty() ? QStringLiteral("T") : QStringLiteral("S"), beleg.nummer});
    }
}

double UeberblickTest::bestand(const QString& artikel)
{
    return scalar("SELECT AktBestand FROM Artikel_Tabelle WHERE Bestellnummer = ?", {artikel}).toDouble();
}

QStringList UeberblickTest::belegnummern()
{
    return rows("SELECT Rechnungsnummer FROM Rechnung_Tabelle ORDER BY Rechnungsnummer");
}

int UeberblickTest::positionenVon(const QString& nummer)
{
    return scalar("SELECT count(*) FROM Gesamt_Bestell_Tabelle WHERE Rechnungsnummer = ?", {nummer}).toInt();
}

void UeberblickTest::kopiereLayouts()
{
    const QDir quelle(QStringLiteral(ZV_LAYOUT_DIR));
    for (const QString& datei : quelle.entryList(QDir::Files))
        QFile::copy(quelle.filePath(datei), QDir(G().AppPfad).filePath(datei));
}

} // namespace zv::test
