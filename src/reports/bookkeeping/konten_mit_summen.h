#pragma once

#include "platform/format/decimal.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace zv::db
{
class Database;
}

namespace zv::statement
{

// One account of Konten_Tabelle with the scratch sums the last evaluation left in it, each stored
// amount rounded to the cent; a Null field is std::nullopt.
struct KontoMitSummen {
    std::optional<std::int32_t> nummer;
    QString bezeichnung;
    std::optional<int> steuersatz; // the VAT row
    QString art;
    std::optional<format::Decimal> einnahmen;
    std::optional<format::Decimal> mwstEin;
    std::optional<format::Decimal> ausgaben;
    std::optional<format::Decimal> mwstAus;
    std::optional<format::Decimal> einnahmenVorjahr;
    std::optional<format::Decimal> mwstEinVorjahr;
    std::optional<format::Decimal> privatanteil;
    std::optional<format::Decimal> nichtAbziehbar;
};

// The accounts of kind `art` ("E", "A", "L", "P", "N") in ascending account number.
std::vector<KontoMitSummen> kontenDerArt(const db::Database& firma, const QString& art);

// A sum as a total counts it: Null adds nothing.
inline format::Decimal wert(const std::optional<format::Decimal>& summe)
{
    return summe.value_or(format::Decimal());
}

} // namespace zv::statement
