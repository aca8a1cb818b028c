#pragma once

#include "documents/position.h"
#include "platform/db/database.h"
#include "platform/format/decimal.h"

#include <QString>
#include <array>
#include <vector>

// The totals of a document: net and gross over its positions (each stored amount to the cent,
// exactly), VAT as gross less net, and the amount due as gross less the partial payments.
namespace zv::belege
{

struct Belegsummen {
    format::Decimal netto;
    format::Decimal mwst;
    format::Decimal brutto;
    format::Decimal faellig; // gross less the partial payments
};

// Raises ConversionError 13 for a stored amount or a partial payment that is no number; an empty
// payment is none.
Belegsummen berechneBelegsummen(const std::vector<Position>& positionen,
                                const std::array<QString, 3>& teilzahlungen);

// The same over the work table of the connection.
Belegsummen berechneArbeitssummen(db::Database& db, const std::array<QString, 3>& teilzahlungen);

// A total as shown and stored: "#,##0.00".
QString summenText(const format::Decimal& betrag);

} // namespace zv::belege
