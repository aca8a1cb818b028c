#include "app/state/pick_lists.h"

#include "app/state/global_state.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/messages/error_box.h"

#include <array>
#include <cstddef>

namespace zv
{
namespace
{

// Copies the rows of a table, in the order of its index, into the slots of a list; field k of a
// row goes into the k-th member named.
template <typename Eintrag, std::size_t Felder>
void ladeListe(std::array<Eintrag, Anzahl_Stamm_Eintraege>& liste, const QString& tabelle,
               const QString& index, const std::array<QString Eintrag::*, Felder>& member)
{
    liste.fill(Eintrag{});
    try {
        auto zeilen = G().FirmenDB.value().openTable(tabelle);
        zeilen->setIndex(index);
        if (zeilen->RecordCount() == 0) {
            return;
        }
        zeilen->MoveFirst();
        // The list has ten slots: rows beyond them (a migrated table may hold more) are not offered.
        for (std::size_t slot = 0; slot < liste.size() && !zeilen->AtEOF(); ++slot, zeilen->MoveNext()) {
            for (std::size_t k = 0; k < Felder; ++k) {
                const QVariant wert = zeilen->field(static_cast<int>(k));
                if (!wert.isValid() || wert.isNull()) {
                    continue;
                }
                liste[slot].*member[k] = wert.toString();
            }
        }
    } catch (...) {
        Fehler_Anzeigen();
    }
}

} // namespace

void Load_Stamm1_Liste()
{
    ladeListe<Stamm1_Eintrag, 4>(
        G().Stamm1_Liste, QStringLiteral("Stamm1_Tabelle"), QStringLiteral("Stamm1_Index"),
        {&Stamm1_Eintrag::Empfaenger, &Stamm1_Eintrag::IBAN, &Stamm1_Eintrag::BIC, &Stamm1_Eintrag::Bank});
}

void Load_Stamm2_Liste()
{
    ladeListe<Stamm2_Eintrag, 2>(G().Stamm2_Liste, QStringLiteral("Stamm2_Tabelle"),
                                 QStringLiteral("Stamm2_Index"),
                                 {&Stamm2_Eintrag::Vendrakgeber, &Stamm2_Eintrag::IBAN});
}

void Load_Stamm3_Liste()
{
    ladeListe<Stamm3_Eintrag, 2>(G().Stamm3_Liste, QStringLiteral("Stamm3_Tabelle"),
                                 QStringLiteral("Stamm3_Index"),
                                 {&Stamm3_Eintrag::BIC, &Stamm3_Eintrag::Bank});
}

} // namespace zv
