#pragma once

#include <QString>
#include <array>
#include <functional>

namespace zv::db
{
class Database;
}

// The rules of the three article pickers that need no window: the conditions of their lists (in
// the stored condition syntax, every value a literal with its quotes doubled), the start of the
// document picker, the customer's price group and the column widths of Artikel_Spalten_Tabelle.
namespace zv::artikel
{

inline constexpr const char* Alle_Artikel = "Alle Artikel";

// The articles whose number begins with the trimmed article-number field (at most its first six
// characters); when that is empty, those whose description begins with the trimmed description
// field; when both are empty, all articles (an empty condition).
QString startFilter(const QString& nummerFeld, const QString& bezeichnungFeld);

// A group, a subgroup or both (an empty name is left out); both empty: all articles.
QString gruppenFilter(const QString& gruppe, const QString& untergruppe);

// The articles whose description or addition holds the trimmed text anywhere ("*" and "?" typed
// stay wildcards).
QString suchFilter(const QString& text);

// The articles of a supplier, as first or as second supplier.
QString lieferantenFilter(const QString& lieferantennummer);

// The price group of a customer's Preisgruppe: 0 and 1 give 1, 2 and 3 themselves, others none (0).
int preisgruppeDesKunden(int kundenPreisgruppe);

// Whether an article has quantity steps in a price group: any step quantity that is not empty,
// "0" too. `zelle` reads the article's field by position.
bool hatMengenstufen(const std::function<QString(int position)>& zelle, int preisgruppe);

// The twelve widths (twips) of the adjustable picker columns, from the first twelve rows of
// Artikel_Spalten_Tabelle in stored order; missing rows give 0.
std::array<int, 12> spaltenbreiten(db::Database& db);

// Replaces the twelve rows by the twelve box texts in column order (trimmed; empty is 0), in one
// transaction; a text that is no whole number from 0 to 9999 changes nothing (error 13).
void speichereSpaltenbreiten(db::Database& db, const std::array<QString, 12>& texte);

// The field positions that the twelve widths belong to: Bestellnummer to Freifeld3, Artikelgruppe
// and Untergruppe.
inline constexpr std::array<int, 12> Breitenspalten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};

} // namespace zv::artikel
