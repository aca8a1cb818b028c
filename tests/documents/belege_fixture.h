#pragma once

// A firm with customer K1 and the stock articles A (10) and B (5), with helpers to enter positions
// into the work table and save documents.
#include "documents/store/beleg_speichern.h"
#include "documents/store/positionen_buchen.h"
#include "documents/store/positions_erfassung.h"
#include "support/firm_fixture.h"

#include <gtest/gtest.h>

namespace zv::belege
{

class Belege : public test::FirmTest
{
  protected:
    void SetUp() override
    {
        FirmTest::SetUp();
        execute(
            "INSERT INTO Kunden_Tabelle (Kundennummer, Name_Firma, Ort, R_Name_Firma) VALUES (?, ?, ?, ?)",
            {"K1", "Muster GmbH", "Kiel", "Muster Zentrale"});
        artikelAnlegen("A", 10.0, 1);
        artikelAnlegen("B", 5.0, 1);
    }

    void artikelAnlegen(const QString& nummer, const QVariant& bestand, const QVariant& lagerartikel,
                        const QVariant& mindestbestand = {})
    {
        execute("INSERT INTO Artikel_Tabelle (Bestellnummer, Bezeichnung, Lagerartikel, AktBestand, "
                "Mindestbestand) "
                "VALUES (?, ?, ?, ?, ?)",
                {nummer, "Artikel " + nummer, lagerartikel, bestand, mindestbestand});
    }

    double bestand(const QString& nummer)
    {
        return scalar("SELECT AktBestand FROM Artikel_Tabelle WHERE Bestellnummer = ?", {nummer}).toDouble();
    }

    Position stamm(const QString& nummer, const QString& menge, const QString& preis = QStringLiteral("10"))
    {
        Stammeingabe e;
        e.felder[0] = nummer;
        e.felder[3] = menge;
        e.felder[11] = preis;
        e.felder[12] = QStringLiteral("19");
        return std::get<Position>(erfasseStammartikel(e, Preismodus{}));
    }

    Positionsbuchung anhaengen(const Position& p)
    {
        return speicherePosition(firmenDB(), p, Platzierung::Anhaengen, 0, naechste);
    }

    Belegkopf kopf(const QString& nummer)
    {
        Belegkopf k;
        k.rechnungsdatum = QStringLiteral("16.12.2026");
        k.nummer = nummer;
        k.anschrift = {"Muster GmbH", "Weg 1", "", "24103 Kiel"};
        return k;
    }

    QString gespeichert(const std::variant<Gespeichert, Ablehnung>& ergebnis)
    {
        if (const auto* a = std::get_if<Ablehnung>(&ergebnis))
            ADD_FAILURE() << "refused: " << a->text.toStdString();
        return std::holds_alternative<Gespeichert>(ergebnis) ? std::get<Gespeichert>(ergebnis).nummer
                                                             : QString();
    }

    Belegauftrag neu(int art)
    {
        Belegauftrag a;
        a.art = art;
        a.kundennummer = QStringLiteral("K1");
        return a;
    }

    int naechste = 1;
};

} // namespace zv::belege
