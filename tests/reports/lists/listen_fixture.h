#pragma once

#include "support/firm_fixture.h"

#include <QDate>
#include <QVariant>

namespace zv::test
{

// A firm with the documents, positions, customers and articles a list reads, written by the test.
class ListenTest : public FirmTest
{
  protected:
    // A document: kind (1 quote, 2 order/invoice), number, date, customer and its name and first
    // name as the document holds them, payment state and its totals (invalid QVariant: Null).
    struct Beleg {
        int art = 2;
        QVariant nummer = {};
        QDate datum = {};
        QVariant kunde = {};
        QVariant name = {};
        QVariant vorname = {};
        QVariant bezahlt = 0;
        QVariant netto = {};
        QVariant brutto = {};
    };
    void beleg(const Beleg& b)
    {
        execute("INSERT INTO Rechnung_Tabelle (VendrakArt, Rechnungsnummer, Rechnungsdatum, R_SortDatum, "
                "Kundennummer, Name_Firma, Vorname, Bezahlt, SummeNetto, SummeBrutto) VALUES (?, ?, ?, ?, ?, "
                "?, ?, ?, "
                "?, ?)",
                {b.art, b.nummer, b.datum.isValid() ? QVariant(b.datum.startOfDay()) : QVariant(),
                 b.datum.isValid() ? QVariant(b.datum.toString("yyyyMMdd").toInt()) : QVariant(), b.kunde,
                 b.name, b.vorname, b.bezahlt, b.netto, b.brutto});
    }
    // A position of a document.
    struct Position {
        QString beleg = {};
        QVariant artikel = {};
        QVariant menge = {};
        QVariant netto = {};
        QVariant brutto = {};
        QVariant mwst = QStringLiteral("19,00");
        QVariant bezeichnung = {};
    };
    void position(const Position& p)
    {
        execute(
            "INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Bestellnummer, Menge, Gesamtpreis_Netto, "
            "Gesamtpreis_Brutto, MwSt_Prozent, Bezeichnung) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {p.beleg, p.artikel, p.menge, p.netto, p.brutto, p.mwst, p.bezeichnung});
    }
    // One tax-free position of the document that carries its stored gross total (none without one).
    void positionWieGespeichert(const QString& beleg)
    {
        execute(
            "INSERT INTO Gesamt_Bestell_Tabelle (Rechnungsnummer, Gesamtpreis_Netto, Gesamtpreis_Brutto, "
            "MwSt_Prozent) SELECT Rechnungsnummer, SummeBrutto, SummeBrutto, '0,00' FROM Rechnung_Tabelle "
            "WHERE Rechnungsnummer = ? AND SummeBrutto IS NOT NULL",
            {beleg});
    }
    void artikel(const QString& nummer, const QString& name, const QVariant& gruppe = {})
    {
        execute("INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Artikelgruppe) VALUES (?, ?, ?)",
                {nummer, name, gruppe});
    }
    void kunde(const QString& nummer, const QVariant& name, const QVariant& vorname = {})
    {
        execute(
            "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Vorname, Strasse, Ort) VALUES (?, ?, ?, "
            "'Weg 1', 'Bonn')",
            {nummer, name, vorname});
    }
};

} // namespace zv::test
