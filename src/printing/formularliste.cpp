#include "printing/formularliste.h"

#include "app/state/value_text.h"

#include <array>

namespace zv::druck
{

std::vector<Formularvorgabe> formularvorgaben(db::Database& db, int formulartyp)
{
    std::vector<Formularvorgabe> vorgaben;
    for (const db::Row& row : db.query(
             QStringLiteral("SELECT \"Beschreibung\", \"Kopien\", \"Dateiname\" FROM \"Formular_Tabelle\" "
                            "WHERE \"Formulartyp\" = ? ORDER BY \"Beschreibung\", rowid"),
             {formulartyp}))
        vorgaben.push_back(
            {Null_zu_Leer(row.value(0)), Null_zu_Leer(row.value(1)), Null_zu_Leer(row.value(2))});
    return vorgaben;
}

int formulartypDesKnopfs(int knopf)
{
    static constexpr std::array<int, 9> Typen{2, 4, 3, 1, 5, 8, 9, 6, 7};
    return knopf >= 0 && knopf < int(Typen.size()) ? Typen[std::size_t(knopf)] : 0;
}

} // namespace zv::druck
