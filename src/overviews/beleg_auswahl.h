#pragma once

#include "platform/db/database/database.h"

#include <QDate>
#include <QString>
#include <optional>

// The condition on Rechnung_Tabelle that an overview of customer documents lists (Rechnungsfilter),
// built from the selection dialog's choice. Typed numbers enter only as text literals with their
// quotes doubled, so no value can change the condition.
namespace zv::ueberblick
{

enum class Zahlstatus { Alle = 1, Offen = 2, Bezahlt = 3 };

struct Belegauswahl {
    QDate von;
    QDate bis;
    QString nummer = {};                      // empty: any number
    Zahlstatus zahlstatus = Zahlstatus::Alle; // orders and invoices only
    std::optional<QString> kundennummer = {}; // only this customer's documents
};

// Orders and invoices that are not open collective orders.
QString rechnungsfilter(const Belegauswahl& auswahl);
// Quotes; the payment state plays no part.
QString angebotsfilter(const Belegauswahl& auswahl);
// Open collective orders of either kind.
QString sammelfilter();

// Whether at least one document meets the condition.
bool findetBelege(db::Database& db, const QString& filter);

// The statement's order of every overview: by document date, then number as text.
QString belegsortierung();

} // namespace zv::ueberblick
