#pragma once

#include <QString>
#include <array>

// The header of a supplier order as the editor's header page holds it: texts as typed (the date
// "dd.mm.yyyy"), empty for none.
namespace zv::einkauf
{

struct LftBestellkopf {
    QString bestelldatum;             // Text5(0)
    QString nummer;                   // Text5(1)
    QString lieferbedingung;          // Combo5(2)
    QString versandart;               // Combo5(3)
    QString zahlungsbedingung;        // Combo5(4)
    QString besteller;                // Combo5(5)
    QString mitteilung;               // Text5(6)
    std::array<QString, 4> anschrift; // Text6(0) to Text6(3)
};

// How the editor was opened (the hand-over globals).
struct LftBestellauftrag {
    QString nummer;           // the stored order worked on; empty for a new one
    bool bearbeiten = false;  // the stored order is changed; the cancel puts its positions back
    bool duplizieren = false; // the stored order is the model of a new one
    QString lieferantennummer;
};

} // namespace zv::einkauf
