#include "printing/beleg_export.h"

#include "platform/report/ui/report_control.h"

#include <QDir>
#include <QFileInfo>

namespace zv::druck
{

std::optional<QString> exportierteDatei(report::JobCore& job, const QString& ziel)
{
    if (!Exportziele.split(QLatin1Char(';')).contains(ziel))
        return std::nullopt;
    const QString datei = job.exportParameter(ziel, report::exportparam::File).trimmed();
    const QString ordner = job.exportParameter(ziel, report::exportparam::Path).trimmed();
    if (datei.isEmpty())
        return std::nullopt;
    const QString pfad = QDir::isAbsolutePath(datei) ? datei : QDir(ordner).filePath(datei);
    if (!QFileInfo(pfad).isFile())
        return std::nullopt;
    return QDir::cleanPath(pfad);
}

Belegexport SaveAuswForm(report::ReportControl& control, QWidget* fenster, db::Database& db,
                         const Belegdruck& druck, const QString& layoutPfad)
{
    const Belegjob lauf =
        druckeBelegjob(control, fenster, db, druck, layoutPfad,
                       {Exportziele, QStringLiteral("Ausgabe-Format wählen"), true, belegDateiname(druck)});
    Belegexport ergebnis{lauf.nummer, std::nullopt};
    if (lauf.ziel)
        ergebnis.datei = exportierteDatei(control.job(), *lauf.ziel);
    return ergebnis;
}

} // namespace zv::druck
