#include "settings/text_blocks.h"

#include "platform/db/database/database.h"

namespace zv
{

QStringList textbausteine(db::Database& db)
{
    QStringList texte;
    for (const db::Row& zeile :
         db.query(QStringLiteral("SELECT Textbaustein FROM Bausteine_Tabelle ORDER BY Textbaustein"))) {
        texte << zeile.value(0).toString();
    }
    return texte;
}

} // namespace zv
