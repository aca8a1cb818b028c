#include "printing/erstdruck_nummer.h"

#include "documents/arbeitstabelle.h"
#include "platform/db/sql_name.h"
#include "platform/runtime/runtime_error.h"

namespace zv::druck
{

Erstdrucknummer vergibNummerBeimErstdruck(db::Database& db, const QString& belegnummer,
                                          Belegnummernkreis kreis, const QDate& heute)
{
    const bool bestaetigung = kreis == Belegnummernkreis::Auftragsbestaetigung;
    const QString nummerFeld =
        bestaetigung ? QStringLiteral("VendrakbestNummer") : QStringLiteral("Lieferscheinnummer");
    const QString datumFeld =
        bestaetigung ? QStringLiteral("VendrakbestDatum") : QStringLiteral("Lieferscheindatum");

    belege::richteArbeitstabelleEin(db);
    db::Transaction transaktion(db);
    // The write lock first, so that no other program numbers between the read and the write.
    if (db.execute(QStringLiteral("UPDATE \"Rechnung_Tabelle\" SET %1 = %1 WHERE \"Rechnungsnummer\" = ?")
                       .arg(db::quotedName(nummerFeld)),
                   {belegnummer}) == 0 ||
        !belege::arbeitstabelleHatZeilen(db))
        throw db::jetError(db::err::NoCurrentRecord);
    const std::vector<db::Row> rows =
        db.query(QStringLiteral("SELECT %1, %2 FROM \"Rechnung_Tabelle\" WHERE \"Rechnungsnummer\" = ?")
                     .arg(db::quotedName(nummerFeld), db::quotedName(datumFeld)),
                 {belegnummer});
    Erstdrucknummer ergebnis{rows.front().value(0).toString(), rows.front().value(1).toDate(), false};
    if (ergebnis.nummer.isEmpty()) {
        const std::int32_t nummer = naechsteBelegnummer(db, kreis);
        if (nummer <= 0) // a counter set to 0 or below gives no number
            throw runtime::RuntimeError::standard(runtime::runtime_err::InvalidCall);
        ergebnis.nummer = QString::number(nummer);
        ergebnis.neuVergeben = true;
    }
    if (!ergebnis.datum.isValid()) {
        ergebnis.datum = heute;
        ergebnis.neuVergeben = true;
    }
    if (ergebnis.neuVergeben) {
        db.execute(
            QStringLiteral("UPDATE \"Rechnung_Tabelle\" SET %1 = ?, %2 = ? WHERE \"Rechnungsnummer\" = ?")
                .arg(db::quotedName(nummerFeld), db::quotedName(datumFeld)),
            {ergebnis.nummer, QDateTime(ergebnis.datum, QTime(0, 0)), belegnummer});
        transaktion.commit();
    }
    return ergebnis;
}

} // namespace zv::druck
