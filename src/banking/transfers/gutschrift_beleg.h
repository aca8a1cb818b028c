#pragma once

#include "banking/transfers/gutschrift_felder.h"

namespace zv::db
{
class Database;
}

// A transfer form for one document: the document's currency and gross sum, and its number and
// customer number as the two references where the form leaves them empty.
namespace zv::gutschrift
{

// Takes the values of the document `belegnummer` of Rechnung_Tabelle into the fields; a document
// that is not there changes nothing. The amount goes in only with a currency. Throws db::DbError.
void uebernimmBeleg(db::Database& datenbank, const QString& belegnummer, Formularfelder& felder);

} // namespace zv::gutschrift
