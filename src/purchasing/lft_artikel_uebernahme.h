#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <array>
#include <optional>

// The article that the article picker of a supplier order handed over, as the master panel takes
// it: its descriptive fields, its VAT group, and the order quantity and purchase price of the
// supplier block that carries the order number chosen.
namespace zv::einkauf
{

struct LftArtikeluebernahme {
    // Bezeichnung, Zusatz, Einheit, Abmessungen, Grösse, Farbe, Freifeld1 to Freifeld3: the boxes
    // Text1(1), (2), Combo1(4), Text1(5), Combo1(6), Combo1(7), Text1(8) to Text1(10).
    std::array<QString, 9> texte;
    QString umsatzsteuergruppe;
    bool mitLieferantenblock = false; // quantity and price below belong to a matching block
    QString menge;                    // formatted with the quantity format; empty for none
    QString preis;                    // formatted with the price format; empty for none
};

// Panel boxes of the nine texts, in their order.
inline constexpr std::array<int, 9> kUebernahmeboxen = {1, 2, 4, 5, 6, 7, 8, 9, 10};

// The article `artikelnummer` (its Bestellnummer) with the block whose order number equals
// `lieferantenBestellnummer` exactly (block 1 first; an empty number matches none). Nothing when
// there is no such article.
std::optional<LftArtikeluebernahme> lftArtikelUebernahme(db::Database& db, const QString& artikelnummer,
                                                         const QString& lieferantenBestellnummer,
                                                         const QString& formatMenge,
                                                         const QString& formatPreis);

} // namespace zv::einkauf
