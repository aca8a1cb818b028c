#pragma once

// Pieces the chart-of-accounts and the fixed-asset editors share: their grid bound to the table in
// the order chosen, the frame "Sortieren nach" and the number boxes that take "." as the decimal
// comma.

#include "platform/db/database/database.h"

#include <QString>
#include <functional>
#include <span>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace zv::ui
{
class BoundGrid;
}

namespace zv::kasse
{

struct Rasterspalte {
    int twips;
    const char* kopf; // nullptr: the field's name
};

// Binds the grid to the table in the order of `sortierung` with the first columns as `spalten`
// says and every further column hidden; no row is current afterwards.
void bindeRaster(ui::BoundGrid& grid, db::Database& datenbank, const QString& tabelle,
                 const QString& sortierung, std::span<const Rasterspalte> spalten);

// The frame "Sortieren nach" with "Bezeichnung" and "Nummer" (chosen); `gewechselt` runs on a click.
struct SortierRahmen {
    QGroupBox* rahmen = nullptr;
    QRadioButton* nachName = nullptr;
    QRadioButton* nachNummer = nullptr;
};
SortierRahmen baueSortierRahmen(QWidget* eltern, const std::function<void()>& gewechselt);

} // namespace zv::kasse
