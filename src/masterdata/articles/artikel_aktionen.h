#pragma once

#include "platform/ui/editing/command_table.h"

#include <QString>
#include <functional>

class QWidget;

namespace zv::db
{
class Database;
}

// The article commands that stand on their own beside the article window: deleting every article,
// the minimum-stock list, the text export, asking for an article number and the supplier pick. Each runs over
// the window it is given; the list and the export read the articles in the program's article order.
namespace zv::artikel
{

// "Alle Artikel löschen": asked twice (No the default), then every article deleted and "Alle
// Artikel gelöscht" said; true when they were deleted.
bool loescheAlleNachFrage(db::Database& firma);
// Its item of the article menu: `danach` runs after the articles were deleted; errors are shown.
ui::CommandEntry alleLoeschenPunkt(std::function<void()> danach);

// The list of the articles below their minimum stock over `fenster`, or "Keine Unterschreitung der
// Mindesbestände gefunden" when there is none (read in the order `sortfolge`).
void zeigeMindestliste(QWidget* fenster, db::Database& firma, const QString& sortfolge);

// The text export with the field choice: `modus` 1 separates by ";", 2 by the tab character; the
// articles in the order `sortfolge`.
void exportiereArtikel(int modus, QWidget* fenster, const QString& sortfolge);

// The item "Mindestliste" of the forms menu: the list over `fenster`, its errors shown.
ui::CommandEntry mindestlistenpunkt(QWidget* fenster);
// The menu "&Export": the text export separated by ";" or by the tab character.
ui::CommandEntry exportmenue(QWidget* fenster);

// The article number asked for by "Artikel suchen" over `fenster`; empty when none was given.
QString frageBestellnummer(QWidget* fenster);
// The item "Suchen" of the article menu: the number asked for is given to `zeige`; errors are shown.
ui::CommandEntry suchpunkt(QWidget* fenster, std::function<void(const QString& nummer)> zeige);

} // namespace zv::artikel
