#pragma once

#include <QString>
#include <array>
#include <optional>

// The header of a document as the editor's header page holds it: texts as typed (dates
// "dd.mm.yyyy"), empty for none.
namespace zv::belege
{

struct Belegkopf {
    QString bestelldatum;                                   // Text5(0)
    QString rechnungsdatum;                                 // Text5(1)
    QString nummer;                                         // Text5(2)
    QString zahlungsziel;                                   // Text5(3)
    QString lieferbedingung, versandart, zahlungsbedingung; // Combo5(4) to Combo5(6)
    QString verkaeufer;                                     // the seller's name as listed (Combo5(7))
    QString verkaeuferGuid;                                 // the seller's GUID_IdentNr
    bool bezahlt = false;
    QString zahlungsdatum;                    // Text5(8)
    QString zahlungsweg;                      // Combo5(9)
    QString mitteilung;                       // Text5(10)
    std::array<QString, 3> teilzahlungBrutto; // Text5(11), (13), (15)
    std::array<QString, 3> teilzahlungText;   // Text5(12), (14), (16)
    std::array<QString, 4> anschrift;         // Text6(0) to Text6(3)
};

// The payment of a document as its header holds it.
struct Zahlungsangaben {
    bool bezahlt = false;
    QString datum;
    QString weg;
    bool operator==(const Zahlungsangaben&) const = default;
};

inline Zahlungsangaben zahlungsangaben(const Belegkopf& kopf)
{
    return {kopf.bezahlt, kopf.bezahlt ? kopf.zahlungsdatum : QString(),
            kopf.bezahlt ? kopf.zahlungsweg : QString()};
}

// How the editor was opened (the hand-over globals).
struct Belegauftrag {
    int art = 2;                 // 1 quote, 2 order/invoice
    QString nummer;              // the stored document worked on; empty for a new one
    bool bearbeiten = false;     // the stored document is changed (also a quote taken over)
    bool duplizieren = false;    // the stored document is the model of a new one
    bool sammelrechnung = false; // a collective order
    QString kundennummer;
    // The payment of the stored document as the editor loaded it; a save that leaves it so keeps
    // the stored one as it stands then.
    std::optional<Zahlungsangaben> geladeneZahlung;
};

} // namespace zv::belege
