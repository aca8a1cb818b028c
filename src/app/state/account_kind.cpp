#include "app/state/account_kind.h"

#include "app/state/global_state.h"
#include "platform/db/recordset/recordset.h"
#include "platform/ui/messages/error_box.h"

#include <array>

namespace zv
{

QString Get_Kontoart(std::int32_t kontonummer)
{
    static const std::array<QString, 5> kontoarten = {"E", "A", "L", "P", "N"};
    try {
        auto konten = G().FirmenDB.value().openTable(QStringLiteral("Konten_Tabelle"));
        konten->setIndex(QStringLiteral("Kontonummer_Index"));
        konten->Seek(QStringLiteral("="), {kontonummer});
        if (konten->NoMatch()) {
            return {};
        }
        const QVariant art = konten->field(QStringLiteral("EA_Konto"));
        for (const QString& kontoart : kontoarten) {
            if (art.isValid() && art.toString() == kontoart) {
                return kontoart;
            }
        }
        return {};
    } catch (...) {
        Fehler_Anzeigen();
        return {};
    }
}

} // namespace zv
