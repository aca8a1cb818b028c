#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace zv
{
namespace db
{
class Database;
}

// The print mark Statist1 of a master table, set by its marking grid: after a marking every row
// holds 0 but the rows chosen, which hold 1. The mark stays stored; the windows that print or mail
// the marked rows read the rows whose mark is 1.
struct Markierart {
    QString tabelle;
    QString schluessel;                           // the key field, the table's first field
    QString titel;                                // the grid's caption
    QString ohneSchluessel;                       // the message for a chosen row without key
    std::vector<std::pair<QString, int>> spalten; // the columns shown, with their width in twips
    // The articles' grid lists every article in the article window's order (Sortfolge_Artikel); the
    // others take the opener's Druck_Filter and Druck_Sortierung.
    bool reihenfolgeDesFensters = false;
};

// The marking grids of customers (PrintAusw3), articles (PrintAusw4), suppliers (PrintAusw5) and
// employees (PrintAusw6).
const Markierart& kundenMarkierung();
const Markierart& artikelMarkierung();
const Markierart& lieferantenMarkierung();
const Markierart& mitarbeiterMarkierung();

// Marks exactly the rows of these keys (empty keys and keys not found are passed over), in one
// transaction: a failure leaves the marks as they were. Only rows whose mark is not 0 are reset.
// Returns how many rows were marked.
int markiere(db::Database& firma, const Markierart& art, const QStringList& schluessel);

} // namespace zv
