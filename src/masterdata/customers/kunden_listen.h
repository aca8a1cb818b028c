#pragma once

#include "app/state/firm_settings.h"
#include "masterdata/kinds/kunden_regeln.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace zv::db
{
class Database;
}

// The customer boxes' choice lists, bank names and free captions as the firm settings' loader
// reads them for the customer record (no window involved).
namespace zv::kunden
{

// The boxes that take a choice list of the firm.
inline constexpr int Listenboxen[] = {Anrede, Briefanrede, Gruppe, Stichwort};

// The list of one of the Listenboxen among the lists loaded; nullptr for another box.
const QStringList* auswahlliste(const Kunden_Auswahllisten& listen, int box);

// One part of the firm settings read again through the loader (back to its default, then loaded);
// a failure shows its error box and leaves the part at its default.
Kunden_Auswahllisten ladeFirmenteil(db::Database& firma, Firmenteil teil);

// The free captions of the firm (Freifelder_Kunden) by the box they name; an empty one keeps the
// box's own caption and is left out.
std::vector<std::pair<int, QString>> freieBeschriftungen();

} // namespace zv::kunden
