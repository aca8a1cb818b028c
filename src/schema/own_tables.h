#pragma once

#include "platform/db/database/database.h"

// What this program keeps beyond the documented tables of a firm database, added to every firm
// database when it is opened (and right after it is created), so that older files take them too:
//  - Mandat_Tabelle: the SEPA direct-debit mandate each debtor signed, one row per customer number
//    (Kundennummer Text 15, unique; Mandatsreferenz Text 35; Mandatsdatum Date, the signature day);
//  - the mandate of a payment row: Mandatsreferenz (Text 35) and Mandatsdatum (Date) appended to
//    DTA_Erfassung_Tabelle after its seven fields, whose positions stay as they are.
namespace zv::schema
{

// Adds whichever of them a firm database lacks, in one transaction; a file that has them all is only
// read, so another program writing it is not waited for. Throws the database's error when the file
// cannot take them (read-only, locked), leaving it as it is.
void addOwnTables(zv::db::Database& db);

// The same, leaving a file that cannot take them as it is: the windows that need them then report
// the missing field.
void updateOwnTables(zv::db::Database& db);

} // namespace zv::schema
