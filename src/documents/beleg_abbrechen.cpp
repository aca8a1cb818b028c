#include "documents/beleg_abbrechen.h"

#include "documents/arbeitstabelle.h"
#include "documents/lager.h"

namespace zv::belege
{

namespace
{

void bucheArbeitstabelle(db::Database& db, int richtung)
{
    for (const Position& position : liesArbeitstabelle(db)) {
        const format::Decimal menge = lagermenge(position.Menge);
        bucheLager(db, position.Bestellnummer, richtung < 0 ? -menge : menge);
    }
}

} // namespace

void ladeZumBearbeiten(db::Database& db, const QString& nummer)
{
    ladeGespeichertePositionen(db, nummer);
}

void ladeAlsDuplikat(db::Database& db, const QString& nummer)
{
    db::Transaction transaktion(db);
    ladeGespeichertePositionen(db, nummer);
    bucheArbeitstabelle(db, -1);
    transaktion.commit();
}

void brichBelegAb(db::Database& db, const Belegauftrag& auftrag)
{
    richteArbeitstabelleEin(db);
    db::Transaction transaktion(db);
    bucheArbeitstabelle(db, +1);
    if (auftrag.bearbeiten) {
        ladeGespeichertePositionen(db, auftrag.nummer);
        bucheArbeitstabelle(db, -1);
    }
    transaktion.commit();
}

} // namespace zv::belege
