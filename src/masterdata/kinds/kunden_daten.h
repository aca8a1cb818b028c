#pragma once

#include "app/state/global_state.h"
#include "platform/db/database/database.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Reads and writes of the firm database around the customer record (no window involved).
namespace zv::kunden
{

// The free captions of a caption table, in table order; more than nine rows is error 9.
QStringList leseFreifelder(db::Database& db, const QString& tabelle);

bool istAusgeblendet(const QString& marke);

// Carries a customer's number into his documents (through the documents folder's registration)
// and his contact-log entries.
void uebertrageKundennummer(db::Database& db, const QString& alt, const QString& neu);
// Deletes the contact-log entries of a customer.
void loescheKontakte(db::Database& db, const QString& kundennummer);

} // namespace zv::kunden
