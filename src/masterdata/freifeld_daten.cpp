#include "masterdata/freifeld_daten.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace zv
{

QString gespeicherteFreifeldBeschriftung(int position, const QString& text)
{
    return text.isEmpty() ? QStringLiteral("Leer%1:").arg(position + 1) : text;
}

void schreibeFreifelder(db::Database& db, const QString& tabelle, const QStringList& texte)
{
    db::Transaction transaktion(db);
    {
        auto rs = db.openTable(tabelle);
        rs->MoveFirst();
        for (int k = 0; k < texte.size(); ++k) {
            rs->Edit();
            rs->setField(0, gespeicherteFreifeldBeschriftung(k, texte[k]));
            rs->Update();
            rs->MoveNext();
        }
    }
    transaktion.commit();
}

} // namespace zv
