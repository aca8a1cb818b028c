#pragma once

#include "platform/db/database/database.h"

#include <QString>
#include <QStringList>
#include <vector>

// The rules of the incoming-payments window ZahlEing2: which documents are open, the payment ways
// and invoice layouts it offers, the booking of a payment and the row that follows a booking.
namespace zv::zahlung
{

// The open orders and invoices (quotes never), as the grid's condition and its order.
QString offeneRechnungenFilter();
QString offeneRechnungenSortierung();

// Whether any order or invoice is unpaid (one index read).
bool gibtOffeneRechnungen(db::Database& db);

// The payment ways of Zahlungsweg_Tabelle in their index order.
QStringList zahlungswege(db::Database& db);

// An invoice layout of Formular_Tabelle (Formulartyp 1), by description.
struct Rechnungsformular {
    QString beschreibung;
    QString dateiname;
};
std::vector<Rechnungsformular> rechnungsformulare(db::Database& db);

// What the entry of a payment holds; an empty date or way is stored as Null.
struct Zahlung {
    QString datum; // "dd.mm.yyyy" or empty
    QString weg;
};

// Marks the document paid with the date and way of the payment. Throws 3021 (no current record)
// when no document has the number; nothing is written then.
void bucheZahlung(db::Database& db, const QString& rechnungsnummer, const Zahlung& zahlung);

// The date field's text after it is left: "dd.mm.yyyy" for a date written with ",", "." or "/"
// between day, month and year, the empty text for anything that is no date.
QString normalisiertesZahlungsdatum(const QString& text);

// The longest payment way the tables hold.
constexpr int MaxZahlungsweg = 25;

// The row (counted from 0) that becomes current after the row `gebucht` was booked and the grid
// holds `zeilenDanach` rows: the invoice that followed the booked one, the first row when the last
// one was booked; -1 for an empty grid.
int zeileNachBuchung(int gebucht, int zeilenDanach);

} // namespace zv::zahlung
