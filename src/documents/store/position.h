#pragma once

#include <QString>

// One position of a document as the work table and the stored positions hold it: the 18 position
// fields in their order, then article group and subgroup. Every text is as stored (number texts in
// the German form); an empty text stands for Null.
namespace zv::belege
{

struct Position {
    QString Bestellnummer;
    QString Bezeichnung;
    QString Zusatz;
    QString Menge;
    QString Masseinheit; // Maßeinheit
    QString Abmessungen;
    QString Groesse; // Grösse
    QString Farbe;
    QString Freifeld1;
    QString Freifeld2;
    QString Freifeld3;
    QString Einzelpreis;
    QString MwSt_Prozent;
    QString Rabatt_Prozent;
    QString Gesamtpreis_Netto;
    QString Gesamtpreis_Brutto;
    int Positionsnummer = 0;
    QString Typ; // "S" article of the master, "M" typed in, "T" text, "N" extra cost
    QString Artikelgruppe;
    QString Untergruppe;

    friend bool operator==(const Position&, const Position&) = default;
};

} // namespace zv::belege
