/*
 * Supplies the payments window with its filter, its choice lists and the booking of a payment.
 * offeneRechnungenFilter() and gibtOffeneRechnungen() state the same condition in two notations
 * and have to change together. Since a booked document no longer meets that condition,
 * zeileNachBuchung() works with the row count after the booking.
 */
#include "banking/dunning/zahlungseingang.h"

#include "app/state/value_text.h"
#include "documents/store/belegablage.h"
#include "platform/db/core/db_error.h"
#include "platform/format/date_text.h"

namespace zv::zahlung
{

QString offeneRechnungenFilter()
{
    return QStringLiteral("[VendrakArt]=2 And [Bezahlt]=0");
}

QString offeneRechnungenSortierung()
{
    return QStringLiteral("[Rechnungsdatum],[Rechnungsnummer]");
}

bool gibtOffeneRechnungen(db::Database& db)
{
    return db.scalar(
                 QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"Rechnung_Tabelle\" WHERE \"VendrakArt\" = 2 "
                                "AND \"Bezahlt\" = 0)"))
               .toInt() != 0;
}

QStringList zahlungswege(db::Database& db)
{
    QStringList wege;
    // The rowid gives entries of the same name a fixed order.
    for (const db::Row& row : db.query(QStringLiteral(
             "SELECT \"Zahlungsweg\" FROM \"Zahlungsweg_Tabelle\" ORDER BY \"Zahlungsweg\", rowid")))
        wege << Null_zu_Leer(row.value(0));
    return wege;
}

std::vector<Rechnungsformular> rechnungsformulare(db::Database& db)
{
    std::vector<Rechnungsformular> formulare;
    for (const db::Row& row : db.query(QStringLiteral("SELECT \"Beschreibung\", \"Dateiname\" FROM "
                                                      "\"Formular_Tabelle\" WHERE \"Formulartyp\" = 1 "
                                                      "ORDER BY \"Beschreibung\", rowid")))
        formulare.push_back({Null_zu_Leer(row.value(0)), Null_zu_Leer(row.value(1))});
    return formulare;
}

void bucheZahlung(db::Database& db, const QString& rechnungsnummer, const Zahlung& zahlung)
{
    // Stays a Null value when parseDate() finds no date in the text.
    QVariant datum;
    if (const auto tag = format::parseDate(zahlung.datum))
        datum = *tag;
    // A way of 30 characters is booked with its first 25. A false result means that no document
    // was marked, which becomes error 3021.
    if (!belege::vermerkeZahlung(db, rechnungsnummer, datum, zahlung.weg.left(MaxZahlungsweg)))
        throw db::jetError(db::err::NoCurrentRecord);
}

QString normalisiertesZahlungsdatum(const QString& text)
{
    if (text.isEmpty())
        return text;
    return format::NormalizeDate(text).value_or(QString());
}

int zeileNachBuchung(int gebucht, int zeilenDanach)
{
    if (zeilenDanach <= 0)
        return -1;
    // The rows below a booked one move up. With row 2 of five booked, four remain and row 2 is now
    // the following invoice; with row 4 booked, 4 < 4 fails and row 0 becomes current.
    return gebucht < zeilenDanach ? gebucht : 0;
}

} // namespace zv::zahlung
