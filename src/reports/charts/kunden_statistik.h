#pragma once

#include "reports/charts/diagrammdaten.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zv::db
{
class Database;
}

// The charts that count customers and suppliers: by the names of the firm's group or keyword list,
// by country, by postal region and by federal state. Each reads its counts in one grouped query;
// nothing is written to the firm database.
namespace zv::charts
{

enum class Namenliste { Gruppen, Stichworte };
enum class Adressen { Kunden, Lieferanten };

// The names of the firm's customer group list (K_Grname_Tabelle) or keyword list (K_Stichw_Tabelle)
// in the order of their index. A list holds at most 20 names: a longer one raises error 9.
QStringList leseNamenliste(const db::Database& firma, Namenliste liste);

// The customers whose group (or keyword) is exactly one of `namen` (letter case and blanks count),
// one column per name that is not empty. The title is `beschriftung` (the caption of the customer
// field; "Gruppe" or "Stichwort" when it is empty), " (", `heute` as "dd.mm.yyyy" and ")".
Diagrammdaten namenStatistik(const db::Database& firma, Namenliste liste, const QStringList& namen,
                             const QString& beschriftung, QDate heute);

// The ten most frequent country codes of the customers or suppliers, most frequent first (equal
// counts by code), and "Sonstige" for the records of every further code and those without one.
// Codes that differ only in letter case count as one, named as the first record writes it. Nothing
// when no record has a country.
std::optional<Diagrammdaten> laenderStatistik(const db::Database& firma, Adressen adressen);

// The records by the first digit of their postal code (columns "0..." to "9...") and "Keine Angabe"
// for those without a postal code or with one that is no number or does not begin with a digit.
// With a country code in `land` only records of exactly that country count.
Diagrammdaten postleitzahlStatistik(const db::Database& firma, Adressen adressen, const QString& land);

// The customers by federal state, in the order of `bundeslaender`, and "Keine Angabe" for those
// without a state; a state that is none of the list (compared exactly) counts nowhere.
Diagrammdaten bundeslandStatistik(const db::Database& firma, const std::array<QString, 16>& bundeslaender);

} // namespace zv::charts
