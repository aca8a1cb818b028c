#pragma once

#include "documents/store/position.h"
#include "documents/store/positions_betraege.h"
#include "platform/record/record_hooks.h"

#include <QString>
#include <array>
#include <variant>

// The checks of the four entry panels and the position each one makes: the panel's texts in, a
// position ready for the work table (without its Positionsnummer) or the refusal out. Nothing here
// touches a table.
namespace zv::belege
{

// A refused entry: the message for an information box and the panel box that takes the focus
// (-1: the focus stays where it is).
using Ablehnung = record::Refusal;

using Erfassung = std::variant<Position, Ablehnung>;

// Article of the master: the boxes Text1/Combo1 0..13 (article number to discount) and the hidden
// group boxes.
struct Stammeingabe {
    std::array<QString, 14> felder;
    QString artikelgruppe;
    QString untergruppe;
    bool artikelBekannt = true; // a master article of the number exists
};

// Why nothing was taken over from an article number that no master article has.
QString unbekannterArtikelHinweis(const QString& nummer);
Erfassung erfasseStammartikel(const Stammeingabe& eingabe, const Preismodus& modus);

// Article typed in: the boxes Text2/Combo2 0..12 (Bezeichnung to discount). It needs a description
// or an additional text; with `bezeichnungPflicht` the description itself.
Erfassung erfasseManuellenArtikel(const std::array<QString, 13>& felder, const Preismodus& modus,
                                  bool bezeichnungPflicht = false);

// Text, with an optional price (a down payment has a negative one) and VAT percentage.
Erfassung erfasseText(const QString& text, const QString& preis, const QString& mwst,
                      const Preismodus& modus);

// Extra cost: name, price and VAT percentage, quantity 1.
Erfassung erfasseNebenkosten(const QString& bezeichnung, const QString& preis, const QString& mwst,
                             const Preismodus& modus);

} // namespace zv::belege
