#include "masterdata/prints/export_feldwahl.h"

#include "app/state/global_state.h"
#include "masterdata/kinds/artikel_daten.h"
#include "masterdata/kinds/masterdata_kind.h"
#include "platform/db/database/database.h"

#include <span>

namespace zv
{

namespace
{

// The program's list of the kind's free captions.
std::span<QString> freieBeschriftungen(const MasterDataKind& art)
{
    GlobalState& g = G();
    if (&art == &customerKind()) {
        return g.Freifelder_Kunden;
    }
    if (&art == &articleKind()) {
        return g.Freifelder_Artikel;
    }
    if (&art == &employeeKind()) {
        return g.Freifelder_Mitarbeiter;
    }
    return {};
}

} // namespace

QStringList exportFeldnamen(db::Database& firma, const MasterDataKind& art)
{
    const std::span<QString> frei = freieBeschriftungen(art);
    if (!art.captionTable.isEmpty()) {
        const QStringList gelesen = artikel::ersteSpalte(firma, art.captionTable);
        for (qsizetype k = 0; k < gelesen.size() && std::size_t(k) < frei.size(); ++k) {
            frei[std::size_t(k)] = gelesen[k];
        }
    }
    const std::vector<db::FieldDef> felder = firma.tableFields(art.table);
    QStringList namen;
    for (std::size_t p = 0; p + std::size_t(art.exportOmitsLast) < felder.size(); ++p) {
        namen << felder[p].name;
    }
    for (std::size_t k = 0; k < art.renameablePositions.size() && k < frei.size(); ++k) {
        const int position = art.renameablePositions[k];
        if (position < namen.size() && !frei[k].isEmpty()) {
            namen[position] = frei[k];
        }
    }
    return namen;
}

} // namespace zv
