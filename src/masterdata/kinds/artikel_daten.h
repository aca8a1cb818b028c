#pragma once

#include "masterdata/kinds/artikel_regeln.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zv::db
{
class Database;
}

// What the article window reads of the firm's tables besides the articles: the code lists, the
// free captions, the price note, and how a stored article is shown in its boxes.
namespace zv::artikel
{

// The first field of every row of a table, as text: in the order of an index (by its original
// name; every index named is over the first field alone), or in stored order when `index` is
// empty.
QStringList ersteSpalte(db::Database& db, const QString& tabelle, const QString& index = {});

// One code list of the article window: its box, its table, the order of its items when the window
// opens (an index; empty: stored order), the order after its editor has closed, and the menu item
// of that editor.
struct Codeliste {
    int box;
    const char* tabelle;
    const char* index;
    const char* nachladeIndex;
    const char* menuepunkt;
};
inline constexpr std::array<Codeliste, 6> Codelisten = {{
    {Einheit, "Einheit_Tabelle", "", "Einheit_Index", "mnuStammEinheit"},
    {Groesse, "Groesse_Tabelle", "Groesse_Index", "Groesse_Index", "mnuStammGroesse"},
    {Farbe, "Farben_Tabelle", "", "Farben_Index", "mnuStammFarben"},
    {Umsatzsteuergruppe, "UstGruppe_Tabelle", "UstGruppe_Index", "UstGruppe_Index", "mnuStammUstGruppe"},
    {Artikelgruppe, "ArtGruppe_Tabelle", "ArtGruppe_Index", "ArtGruppe_Index", "mnuStammArtGruppe"},
    {Untergruppe, "UnterGruppe_Tabelle", "UnterGruppe_Index", "UnterGruppe_Index", "mnuStammUnterGruppe"},
}};

// The code list whose editor is the menu item `menuepunkt`; none for another item.
const Codeliste* codelisteZu(const QString& menuepunkt);

// The items of a code list in the order of `index` (empty: stored order).
QStringList eintraege(db::Database& db, const Codeliste& liste, const char* index);

// The free captions of Freifeld_Tabelle2 into the global list, from its entry 0 on; an empty table
// leaves the captions as they were.
void liesFreifelderArtikel(db::Database& db);

// The free captions of the program's list that are given, each with the box whose label it renames
// and ":" appended when it has none (the other labels keep their captions).
std::vector<std::pair<int, QString>> freieBeschriftungen();

// Deletes every article, all or none.
void loescheAlleArtikel(db::Database& db);

// "Preisangaben: Brutto" from Währung_Tabelle; empty when it has no row.
QString preisHinweis(db::Database& db);

// The program's quantity and price formats.
Zahlformate zahlformate();

// The text a box shows for a stored value (never Null): Provision in "#,##0.00", the stocks in the
// quantity format, the purchase prices in the price format (a text that is no number unchanged),
// every other field as stored.
QString anzeigeText(int box, const QVariant& wert, const Zahlformate& formate);

// An article as its window shows it: the text of every box (empty for Null), the stock-article
// mark and the picture's path (none for Null).
struct Artikelanzeige {
    std::array<QString, Anzahl_Boxen> texte{};
    bool lagerartikel = false;
    std::optional<QString> bildpfad;
};

// The article of a row from the values of every box's field and the picture's path, all read before
// anything is shown, so that a field that cannot be read leaves nothing half shown. The texts are
// made for the boxes `alsText` names (all without it); the others keep their value only (the
// caller's `werte`), their text made when it is needed (anzeigeText, empty for Null).
Artikelanzeige liesAnzeige(const std::array<QVariant, Anzahl_Boxen>& werte, const QVariant& bildpfad,
                           const Zahlformate& formate, const std::function<bool(int box)>& alsText = {});

} // namespace zv::artikel
