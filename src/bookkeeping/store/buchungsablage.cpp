/*
 * Turns a booking into the SQL that stores, changes or deletes it in EinAus_Tabelle. New bookings,
 * edits and the record session's row pass through pruefeBuchungsregeln first, so one that breaks a
 * rule is refused before anything is written. New numbers start from naechsteIdentNr, and the
 * insert moves past those already taken. richteRechnungsvermerkeEin must have run on the year file
 * before fuegeEinFuerRechnung can note an invoice there.
 */
#include "bookkeeping/store/buchungsablage.h"

#include "platform/db/core/db_error.h"
#include "platform/db/core/sql_name.h"
#include "platform/db/recordset/recordset.h"
#include "platform/format/date_text.h"
#include "platform/runtime/error_numbers.h"
#include "platform/runtime/numbered_error.h"

#include <QStringList>

namespace zv::kasse
{

namespace
{

constexpr int DuplicateKey = 3022;
const QString IdentNr = QStringLiteral("Ident_Nr");

NumberedError regelVerletzt(const QString& regel)
{
    return NumberedError(error_numbers::runtime::InternalError,
                         QStringLiteral("Die Buchung wurde nicht gespeichert: %1").arg(regel));
}

} // namespace

void pruefeBuchungsregeln(const Buchung& buchung)
{
    if (buchung.Kasse_Bank < 0 || buchung.Kasse_Bank > 6)
        throw regelVerletzt(QStringLiteral("Kasse_Bank %1 ist keine Kasse/Bank").arg(buchung.Kasse_Bank));
    if (buchung.Ein_Aus != QLatin1String("E") && buchung.Ein_Aus != QLatin1String("A"))
        throw regelVerletzt(QStringLiteral("Ein_Aus ist weder Einnahme noch Ausgabe"));
    // The voucher date is the text of the sort date's day, as the checks wrote it: compared, not read.
    if (!buchung.Belegdatum.isEmpty()) {
        // Both fields must name the same day in one spelling: "05.03.2017" passes with the sort
        // date of that day, "5.3.2017" does not. A sort number that yields no date is refused as
        // well.
        const std::optional<QDate> datum = format::FromSortNumber(buchung.Sort_Datum1);
        if (!datum || format::dateText(*datum) != buchung.Belegdatum)
            throw regelVerletzt(QStringLiteral("Sort_Datum1 ist nicht das Belegdatum"));
    }
}

std::int32_t Buchungsablage::naechsteIdentNr() const
{
    // Gaps are not filled: with 1, 2 and 5 stored the next number is 6. Once 5 is deleted it is 3,
    // so a number can come back. Asking reserves nothing.
    return jahr_.scalar(QStringLiteral("SELECT coalesce(max(Ident_Nr), 0) + 1 FROM EinAus_Tabelle")).toInt();
}

std::int32_t Buchungsablage::fuegeEin(Buchung buchung)
{
    const std::int32_t naechste = naechsteIdentNr();
    return fuegeEin(std::move(buchung), naechste);
}

std::int32_t Buchungsablage::fuegeEin(Buchung buchung, std::int32_t ab)
{
    pruefeBuchungsregeln(buchung);
    // Every booking names the same fields: the statement is written once.
    static const QString sql = [] {
        QStringList platzhalter;
        for (qsizetype i = 0; i < buchungsfelder().size(); ++i)
            platzhalter << QStringLiteral("?");
        return QStringLiteral("INSERT INTO EinAus_Tabelle (%1) VALUES (%2)")
            .arg(buchungsfelderSql(), platzhalter.join(QStringLiteral(", ")));
    }();
    buchung.Ident_Nr = ab;
    // Ends with a stored row or with an error other than a duplicate key. With 7 and 8 taken and
    // `ab` 7, two inserts are refused and the booking goes in as 9.
    for (;;) {
        // Gathered again for each try, since Ident_Nr is one of the fields and the values of the
        // last try were moved away.
        QVariantList werte;
        werte.reserve(buchungsfelder().size());
        for (auto& feld : buchung.felder())
            werte << std::move(feld.second);
        try {
            // One statement: a refused insert leaves nothing behind, also inside the caller's
            // transaction, without a savepoint of its own.
            jahr_.execute(sql, werte);
            return buchung.Ident_Nr;
        } catch (const db::DbError& fehler) {
            if (fehler.number() != DuplicateKey)
                throw;
            ++buchung.Ident_Nr;
        }
    }
}

std::int32_t Buchungsablage::fuegeEinFuerRechnung(Buchung buchung, const QString& rechnungsnummer)
{
    // Booking and note share one transaction, so no booking stays behind without its note when the
    // second insert fails.
    db::Transaction transaktion(jahr_);
    const std::int32_t identNr = fuegeEin(std::move(buchung));
    if (!rechnungsnummer.isEmpty())
        jahr_.execute(QStringLiteral("INSERT INTO zvx_uebernahme (Ident_Nr, Rechnungsnummer) VALUES (?, ?)"),
                      {identNr, rechnungsnummer});
    transaktion.commit();
    return identNr;
}

void richteRechnungsvermerkeEin(db::Database& jahr)
{
    if (jahr.tableExists(QStringLiteral("zvx_uebernahme")))
        return;
    db::Transaction transaktion(jahr);
    jahr.execute(QStringLiteral(
        "CREATE TABLE zvx_uebernahme (Ident_Nr INTEGER PRIMARY KEY, Rechnungsnummer TEXT NOT NULL)"));
    jahr.execute(
        QStringLiteral("CREATE INDEX zvx_uebernahme__Rechnungsnummer ON zvx_uebernahme (Rechnungsnummer)"));
    // Needed because Ident_Nr can be given out again and is the key here: a note left behind would
    // block the note of a later booking with that number.
    jahr.execute(QStringLiteral("CREATE TRIGGER zvx_uebernahme_weg AFTER DELETE ON EinAus_Tabelle BEGIN "
                                "DELETE FROM zvx_uebernahme WHERE Ident_Nr = OLD.Ident_Nr; END"));
    transaktion.commit();
}

void Buchungsablage::aendere(std::int32_t identNr, Buchung buchung)
{
    // The number passed in wins over the one in the booking, so the UPDATE, which sets Ident_Nr
    // too, leaves the key as it was.
    buchung.Ident_Nr = identNr;
    pruefeBuchungsregeln(buchung);
    QStringList zuweisungen;
    QVariantList werte;
    for (const auto& [name, wert] : buchung.felder()) {
        zuweisungen << db::quotedName(name) + QStringLiteral(" = ?");
        werte << wert;
    }
    werte << identNr;
    db::Transaction transaktion(jahr_);
    const int geaendert = jahr_.execute(QStringLiteral("UPDATE EinAus_Tabelle SET %1 WHERE Ident_Nr = ?")
                                            .arg(zuweisungen.join(QStringLiteral(", "))),
                                        werte);
    if (geaendert == 0)
        throw db::jetError(db::err::NoCurrentRecord);
    transaktion.commit();
}

bool Buchungsablage::loesche(std::int32_t identNr)
{
    db::Transaction transaktion(jahr_);
    const int geloescht =
        jahr_.execute(QStringLiteral("DELETE FROM EinAus_Tabelle WHERE Ident_Nr = ?"), {identNr});
    transaktion.commit();
    return geloescht > 0;
}

void Buchungsablage::loescheAlle()
{
    db::Transaction transaktion(jahr_);
    jahr_.execute(QStringLiteral("DELETE FROM EinAus_Tabelle"));
    transaktion.commit();
}

void Buchungsablage::schreibeInZeile(db::Recordset& zeile, const Buchung& buchung)
{
    pruefeBuchungsregeln(buchung);
    for (const auto& [name, wert] : buchung.felder()) {
        // The row keeps its own number: a new one gets it from vergibIdentNr, an edited one has it
        // already.
        if (name != IdentNr)
            zeile.setField(name, wert);
    }
}

void Buchungsablage::vergibIdentNr(db::Recordset& zeile) const
{
    zeile.setField(IdentNr, naechsteIdentNr());
}

} // namespace zv::kasse
