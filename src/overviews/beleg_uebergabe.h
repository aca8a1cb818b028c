#pragma once

#include "platform/db/database/database.h"

#include <QString>

class QWidget;

namespace zv::ueberblick
{

// Hands the customer of a stored document to the document editor as it stands in the customer
// master now (number, both address blocks, price group, discount with the discount picker when
// the customer has more than one). False after "Kundennummer nicht gefunden", with nothing else
// handed over but the number.
bool uebergibKundenDesBelegs(QWidget* parent, db::Database& db, const QString& kundennummer);

} // namespace zv::ueberblick
