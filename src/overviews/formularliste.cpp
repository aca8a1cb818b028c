#include "overviews/formularliste.h"

#include "app/state/path_helpers.h"
#include "platform/report/preview_file.h"
#include "printing/formularliste.h"

namespace zv::ueberblick
{

std::vector<Formulareintrag> liesFormulare(db::Database& db, int formulartyp)
{
    return druck::formularvorgaben(db, formulartyp);
}

QString layoutPfad(const QString& dateiname)
{
    return gespeicherteProgrammDatei(dateiname).value_or(QString());
}

QString vorschauDatei(const QString& dateiname)
{
    return vorschauDateiDesLayouts(layoutPfad(dateiname));
}

QString vorschauDateiDesLayouts(const QString& layoutPfad)
{
    return layoutPfad.isEmpty() ? QString() : report::previewFileOf(layoutPfad);
}

} // namespace zv::ueberblick
