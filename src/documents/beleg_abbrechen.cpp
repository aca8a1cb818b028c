/*
 * Keeps article stock in step when a stored document is opened or an entry is dropped: loading for
 * editing books nothing, a copy books its quantities out, and a cancel returns them.
 */
#include "documents/beleg_abbrechen.h"

#include "documents/arbeitstabelle.h"
#include "documents/lager.h"

namespace zv::belege
{

namespace
{

// Books every position of the work table; the number of bookings that left an article below its
// minimum stock.
int bucheArbeitstabelle(db::Database& db, int richtung)
{
    int unterMindestbestand = 0;
    for (const Position& position : liesArbeitstabelle(db)) {
        const format::Decimal menge = lagermenge(position.Menge);
        // Direction -1 takes the quantity out of stock, +1 puts it back.
        const std::optional<Lagerstand> stand =
            bucheLager(db, position.Bestellnummer, richtung < 0 ? -menge : menge);
        if (stand && stand->unterMindestbestand)
            ++unterMindestbestand;
    }
    return unterMindestbestand;
}

} // namespace

void ladeZumBearbeiten(db::Database& db, const QString& nummer)
{
    ladeGespeichertePositionen(db, nummer);
}

int ladeAlsDuplikat(db::Database& db, const QString& nummer)
{
    db::Transaction transaktion(db);
    ladeGespeichertePositionen(db, nummer);
    const int unterMindestbestand = bucheArbeitstabelle(db, -1);
    transaktion.commit();
    return unterMindestbestand;
}

void brichBelegAb(db::Database& db, const Belegauftrag& auftrag)
{
    richteArbeitstabelleEin(db);
    db::Transaction transaktion(db);
    // The current quantities must go back before the saved positions are loaded into the same
    // table. With 8 entered and 5 saved, +8 and -5 return 3 to stock.
    bucheArbeitstabelle(db, +1);
    if (auftrag.bearbeiten) {
        ladeGespeichertePositionen(db, auftrag.nummer);
        bucheArbeitstabelle(db, -1);
    }
    transaktion.commit();
}

} // namespace zv::belege
