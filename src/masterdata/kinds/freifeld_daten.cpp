#include "masterdata/kinds/freifeld_daten.h"

#include "platform/db/database/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/core/sql_name.h"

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

void schreibeFreifelderNeu(db::Database& db, const QString& tabelle, const QStringList& texte,
                           const std::vector<const char*>& vorgaben)
{
    db::Transaction transaktion(db);
    db.execute(QStringLiteral("DELETE FROM ") + db::quotedName(tabelle));
    {
        auto rs = db.openTable(tabelle);
        for (int k = 0; k < texte.size(); ++k) {
            rs->AddNew();
            const bool leer = texte[k].isEmpty() && k < int(vorgaben.size());
            rs->setField(0, leer ? QString::fromUtf8(vorgaben[std::size_t(k)]) : texte[k]);
            rs->Update();
        }
    }
    transaktion.commit();
}

} // namespace zv
