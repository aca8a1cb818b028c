#include "overviews/lft_bestellungen_regeln.h"

#include "app/state/global_state.h"
#include "documents/store/arbeitstabelle.h"
#include "platform/db/database/database.h"

namespace zv::uebersicht
{

void macheLftBestellungAktuell(db::Database& db, const QString& bestellnummer)
{
    G().Akt_Belegnummer = bestellnummer;
    if (bestellnummer.isEmpty()) {
        belege::richteArbeitstabelleEin(db);
        belege::leereArbeitstabelle(db);
        return;
    }
    belege::ladeGespeichertePositionen(db, bestellnummer, belege::Positionsablage::Lieferantenbestellungen);
}

} // namespace zv::uebersicht
