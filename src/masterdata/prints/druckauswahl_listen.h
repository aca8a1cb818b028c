#pragma once

#include "masterdata/prints/layout_vorgaben.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zv
{
namespace db
{
class Database;
}
struct MasterDataKind;

// A stored sort order as a print dialog offers it: its description, the names joined by "/" and the
// sort text of bracketed names; `unbekannt` names a stored name that is no field of the table.
struct Druckreihenfolge {
    QString beschreibung;
    QString anzeige;
    QString sortierung;
    QString unbekannt{};
};

// The stored sort orders of a kind's sort table. With `minusAbsteigend` a name stored as "-Plz" sorts
// descending ("[Plz] DESC"); without it the "-" is part of the name. Every name is checked against
// the table's fields: an order naming another field is listed, and refused when it is chosen.
std::vector<Druckreihenfolge> leseDruckreihenfolgen(db::Database& firma, const MasterDataKind& art,
                                                    bool minusAbsteigend);

// The message for a chosen stored order whose names are not all fields of the kind; nothing when it
// can be used.
std::optional<QString> sortierungPruefen(const Druckreihenfolge& reihenfolge);

// A stored filter as a print dialog offers it.
struct Druckfilter {
    QString beschreibung;
    QString bedingung;
};
std::vector<Druckfilter> leseDruckfilter(db::Database& firma, const MasterDataKind& art);

// The address of a record in four lines: name and first name, addition, street, country, postal
// code and town (an article: its number and six describing fields, one a line).
QString adresszeilen(db::Database& firma, const MasterDataKind& art, const QString& schluessel);

} // namespace zv
