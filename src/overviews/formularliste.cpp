#include "overviews/formularliste.h"

#include "app/global_state.h"
#include "platform/report/preview_file.h"

#include <QDir>

namespace zv::ueberblick
{

std::vector<Formulareintrag> liesFormulare(db::Database& db, int formulartyp)
{
    std::vector<Formulareintrag> eintraege;
    for (const db::Row& zeile : db.query(
             QStringLiteral("SELECT \"Beschreibung\", \"Kopien\", \"Dateiname\" FROM \"Formular_Tabelle\" "
                            "WHERE \"Formulartyp\" = ? ORDER BY \"Beschreibung\", rowid"),
             {formulartyp}))
        eintraege.push_back(
            {zeile.value(0).toString(), zeile.value(1).toString(), zeile.value(2).toString()});
    return eintraege;
}

QString layoutPfad(const QString& dateiname)
{
    return QDir(G().AppPfad).filePath(dateiname);
}

QString vorschauDatei(const QString& dateiname)
{
    return report::previewFileOf(layoutPfad(dateiname));
}

} // namespace zv::ueberblick
