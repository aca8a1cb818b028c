#pragma once

#include "platform/db/database/database.h"
#include "settings/document_numbers.h"

#include <QDate>
#include <QString>

// The order-confirmation or delivery-note number and date an order receives at its first print
// as such a form, kept for every later print.
namespace zv::druck
{

struct Erstdrucknummer {
    QString nummer; // as stored now
    QDate datum;
    bool neuVergeben = false; // something was written
};

// Gives the document `belegnummer` the number and the date of the kind where it has none. Reading
// the counter, skipping numbers already held, raising the counter and storing number and date run
// in one write transaction: a failure stores nothing and the counter stays. Throws 3021 (no current
// record) when the document is missing or the work table holds no position, before a number is
// taken, and 5 (invalid call) when the counter stands at 0 or below.
Erstdrucknummer vergibNummerBeimErstdruck(db::Database& db, const QString& belegnummer,
                                          Belegnummernkreis kreis, const QDate& heute);

} // namespace zv::druck
