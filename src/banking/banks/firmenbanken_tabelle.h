#pragma once

#include <QString>
#include <array>

namespace zv::db
{
class Database;
}

// The one row of Bankname_Tabelle: the firm's five bank connections, each bank name, BIC and IBAN,
// bank k (1 to 5) at the positions 3(k-1) to 3(k-1)+2.
namespace zv::banking
{

constexpr int Banknamen_Felder = 15;
using Banknamen = std::array<QString, Banknamen_Felder>;

// The size of the field at a position: 50 for a name, 11 for a BIC, 34 for an IBAN.
int banknamenFeldgroesse(int position);

// The first row as it is stored, a Null field as the empty text; fifteen empty texts for an empty
// table.
Banknamen liesBanknamen(db::Database& firma);

// Replaces whatever the table holds by one row of the texts as typed (an empty text as Null), in
// one transaction: a failing write leaves the stored row as it was.
void speichereBanknamen(db::Database& firma, const Banknamen& werte);

} // namespace zv::banking
