#pragma once

#include <QString>

class QWidget;

namespace zv::db
{
class Database;
}

// The article commands that stand on their own beside the article window: deleting every article,
// the minimum-stock list and the text export. Each runs over the window it is given.
namespace zv::artikel
{

// "Alle Artikel löschen": asked twice (No the default), then every article deleted and "Alle
// Artikel gelöscht" said; true when they were deleted.
bool loescheAlleNachFrage(db::Database& firma);

// The list of the articles below their minimum stock over `fenster`, or "Keine Unterschreitung der
// Mindesbestände gefunden" when there is none (read in the order `sortfolge`).
void zeigeMindestliste(QWidget* fenster, db::Database& firma, const QString& sortfolge);

// The text export with the field choice: `modus` 1 separates by ";", 2 by the tab character; the
// articles in the order `sortfolge`.
void exportiereArtikel(int modus, QWidget* fenster, const QString& sortfolge);

} // namespace zv::artikel
