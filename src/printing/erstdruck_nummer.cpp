#include "printing/erstdruck_nummer.h"

#include "documents/store/arbeitstabelle.h"
#include "documents/store/belegablage.h"

namespace zv::druck
{

Erstdrucknummer vergibNummerBeimErstdruck(db::Database& db, const QString& belegnummer,
                                          Belegnummernkreis kreis, const QDate& heute)
{
    belege::richteArbeitstabelleEin(db);
    if (!belege::arbeitstabelleHatZeilen(db))
        throw db::jetError(db::err::NoCurrentRecord);
    const std::optional<belege::Erstdruck> erstdruck = belege::vergibErstdruck(db, belegnummer, kreis, heute);
    if (!erstdruck)
        throw db::jetError(db::err::NoCurrentRecord);
    return {erstdruck->nummer, erstdruck->datum, erstdruck->neuVergeben};
}

} // namespace zv::druck
