#pragma once

#include "platform/db/database/database.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// VAT groups: a group carries a rate up to a day (bisDatum, Steuersatz1) and a rate from a day
// (abDatum, Steuersatz2); articles name their group.
namespace zv
{

// The VAT indexes a group stores. `bis` and `ab` are the chosen entries of the two rate lists
// (Null when none is chosen), each counting as changed when an entry other than the list's first
// is chosen. With a date, each list keeps its own rate; without dates both fields get the one
// rate the user chose, the "bis" list winning when both were changed.
struct Gruppensaetze {
    QVariant Steuersatz1;
    QVariant Steuersatz2;
};
Gruppensaetze zuSpeicherndeGruppensaetze(const QVariant& bis, bool bisGeaendert, const QVariant& ab,
                                         bool abGeaendert, bool mitDatum);

// The VAT index that applies to a group on a day, by the documents' rule: Steuersatz1 up to and
// including bisDatum, Steuersatz2 from abDatum on (it wins when both apply), otherwise Steuersatz2;
// nothing when that is Null.
std::optional<int> Ust_Index_der_Gruppe(const QVariant& bisDatum, const QVariant& steuersatz1,
                                        const QVariant& abDatum, const QVariant& steuersatz2,
                                        const QDate& tag);

// A date box's text when the box is left: "," and "." count as separators; a date shows as
// "dd.mm.yyyy" ("1,2,07" gives "01.02.2007"), anything else gives the empty text.
QString normalisiertesGruppendatum(const QString& text);

// Renames the group in every article that names the old name (compared as the database compares
// text); nothing happens when the names are exactly equal. Throws db::DbError.
void CheckUstName(db::Database& db, const QString& alterName, const QString& neuerName);

} // namespace zv
