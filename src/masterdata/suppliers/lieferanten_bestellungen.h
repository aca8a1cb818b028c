#pragma once

#include "platform/ui/editing/command_table.h"

#include <functional>
#include <vector>

class QWidget;

namespace zv::db
{
class Recordset;
}

// The supplier's orders as the supplier window reaches them: a new order for the supplier shown,
// the overview of the stored orders and the order forms, each opened over the window.
namespace zv::lieferanten
{

// "Eingeben": a new order for `lieferant` (the supplier shown; nullptr when none is), handed to the
// order entry; the form choice follows when the entry ends with a document to print.
void bestellungEingeben(QWidget* eltern, const db::Recordset* lieferant);

// "Überblick": the stored orders, once a supplier is shown and an order stored.
void bestellungenZeigen(QWidget* eltern, bool lieferantGezeigt);

// The items of the menu "&Bestellung" (entry, overview, form designer, form presets, mail text);
// `lieferant` gives the supplier shown when an item runs.
std::vector<ui::CommandEntry> bestellmenue(QWidget* eltern, std::function<const db::Recordset*()> lieferant);

} // namespace zv::lieferanten
