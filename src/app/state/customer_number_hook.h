#pragma once

#include <QString>
#include <functional>

namespace zv::db
{
class Database;
}

// A customer's number changed: his stored documents follow it. The master data (which saves the
// customer) comes before the documents folder that writes the documents, so that folder registers
// the carrying-over here at start-up and the customer's save calls it inside its own transaction.
namespace zv
{

using Kundennummernwechsel = std::function<void(db::Database& db, const QString& alt, const QString& neu)>;

// Registers the carrying-over (a second registration replaces the first).
void registerKundennummernwechsel(Kundennummernwechsel wechsel);

// Runs the registered carrying-over; nothing when none is registered.
void meldeKundennummernwechsel(db::Database& db, const QString& alt, const QString& neu);

} // namespace zv
