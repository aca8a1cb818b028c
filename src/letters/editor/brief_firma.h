#pragma once

#include <QString>
#include <QStringList>

namespace zv::db
{
class Database;
} // namespace zv::db

// The firm's own data in a letter, so that a letterhead prints the sender of whichever firm writes
// it: one field kind per field of the firm data (name, address, telephones, e-mail, internet, tax
// numbers, banks), the kind i known by the id 2000 + i and by the code "{<field name>}", and after
// them today's date, "{Datum}". The firm's fields follow the customer's in the field list.
namespace zv::briefe
{

class HighEdit;

inline constexpr int kErstesFirmenfeldId = 2000;

// The codes in field order ("{F_Firma}" ... "{F_UstIdNr}", "{Datum}").
QStringList firmenfeldcodes();

// The values of the firm's fields as text (empty for Null, all empty when the firm has no data yet)
// and today's date as "dd.mm.yyyy", in the order of their codes.
QStringList firmenfeldwerte(db::Database& firma);

// Defines the firm's fields in the letter (code and empty value).
void definiereFirmenfelder(HighEdit& edit);

// Gives the firm's fields in the letter the firm's values and today's date.
void setzeFirmenfelder(HighEdit& edit, db::Database& firma);

} // namespace zv::briefe
