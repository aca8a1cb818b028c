#include "purchasing/lft_bestellablage.h"

#include "app/state/nummernzaehler.h"
#include "documents/store/arbeitstabelle.h"
#include "documents/store/beleg_summen.h"
#include "documents/store/belegnummer.h"
#include "documents/store/belegsperre.h"
#include "documents/store/feldliste.h"
#include "platform/runtime/error_numbers.h"
#include "platform/runtime/numbered_error.h"

namespace zv::einkauf
{

namespace
{

void loescheMitPositionen(db::Database& db, const QString& nummer)
{
    db.execute(QStringLiteral("DELETE FROM \"Lft_Gesamt_Bestell_Tabelle\" WHERE \"Rechnungsnummer\" = ?"),
               {nummer});
    db.execute(QStringLiteral(
                   "DELETE FROM \"Bestellungen_Lieferanten_Tabelle\" WHERE \"Laufende_Bestellnummer\" = ?"),
               {nummer});
}

// SummeNetto and SummeBrutto are the totals of the stored positions.
void pruefeSummen(db::Database& db, const QString& nummer)
{
    const std::vector<db::Row> kopf = db.query(
        QStringLiteral("SELECT \"SummeNetto\", \"SummeBrutto\" FROM \"Bestellungen_Lieferanten_Tabelle\" "
                       "WHERE \"Laufende_Bestellnummer\" = ? LIMIT 1"),
        {nummer});
    const belege::Belegsummen summen = belege::berechneBelegsummen(
        belege::liesGespeichertePositionen(db, nummer, belege::Positionsablage::Lieferantenbestellungen), {});
    if (kopf.empty() || kopf.front().value(0).toString() != belege::summenText(summen.netto) ||
        kopf.front().value(1).toString() != belege::summenText(summen.brutto))
        throw NumberedError(error_numbers::runtime::InternalError,
                            QStringLiteral("Die Bestellung %1 wurde nicht gespeichert: die Summen passen "
                                           "nicht zu den Positionen")
                                .arg(nummer));
}

} // namespace

std::optional<QString> legeLftBestellungAb(db::Database& db, const LftBestellablage& ablage)
{
    db::Transaction transaktion(db);
    if (!ablage.ersetzt.isEmpty())
        loescheMitPositionen(db, ablage.ersetzt);
    QStringList felder = ablage.felder;
    QVariantList werte = ablage.werte;
    felder << QStringLiteral("Laufende_Bestellnummer");
    werte << QVariant();
    const QString einfuegen =
        QStringLiteral("INSERT INTO \"Bestellungen_Lieferanten_Tabelle\" (%1) VALUES (%2)")
            .arg(belege::feldliste(felder), belege::platzhalter(felder.size()));
    const std::optional<QString> frei =
        belege::schreibeUnterFreierNummer(ablage.nummer, [&](const QString& nummer) {
            werte.last() = nummer;
            db.execute(einfuegen, werte);
        });
    if (!frei)
        return std::nullopt;
    // Positions left under the number without their order are not this order's.
    db.execute(QStringLiteral("DELETE FROM \"Lft_Gesamt_Bestell_Tabelle\" WHERE \"Rechnungsnummer\" = ?"),
               {*frei});
    belege::richteArbeitstabelleEin(db);
    const QStringList positionen = belege::abgelegteFelder(belege::Positionsablage::Lieferantenbestellungen);
    db.execute(
        QStringLiteral("INSERT INTO \"Lft_Gesamt_Bestell_Tabelle\" (%1, \"Rechnungsnummer\") SELECT %1, ? "
                       "FROM \"Bestell_Tabelle\" ORDER BY \"Positionsnummer\"")
            .arg(belege::feldliste(positionen)),
        {*frei});
    zaehler::rueckeVor(db, zaehler::Zaehler::LftBestellung, *frei);
    pruefeSummen(db, *frei);
    transaktion.commit();
    return frei;
}

bool loescheLftBestellung(db::Database& db, const QString& bestellnummer)
{
    const std::optional<belege::Belegsperre> sperre =
        belege::Belegsperre::nimm(db.path(), belege::Gesperrt::Lieferantenbestellung, bestellnummer);
    if (!sperre)
        return false;
    db::Transaction transaktion(db);
    loescheMitPositionen(db, bestellnummer);
    transaktion.commit();
    return true;
}

} // namespace zv::einkauf
