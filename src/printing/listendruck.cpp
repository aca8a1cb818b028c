#include "printing/listendruck.h"

#include "platform/report/ui/job.h"
#include "platform/report/ui/print_runs.h"

namespace zv::druck
{

report::ListRows zeilenVon(const Listendaten& daten)
{
    return {daten.anzahlZeilen(), [&daten](report::JobCore& job) { daten.definiereSeite(job); },
            [&daten](report::JobCore& job, int index) { daten.definiereZeile(job, index); }};
}

std::optional<QString> druckeListe(report::Job& job, QWidget* fenster, const Listendaten& daten,
                                   const QString& layoutPfad, const Jobausgabe& ausgabe)
{
    const report::RunResult lauf =
        report::runList(job,
                        {.layoutPath = layoutPfad,
                         .parent = fenster,
                         .failureText = QStringLiteral("Fehler beim Listendruck"),
                         .dialogTitle = ausgabe.dialogtitel,
                         .optionsDialog = ausgabe.optionsdialog,
                         .targets = ausgabe.ziele.split(QChar(';'), Qt::SkipEmptyParts),
                         .exportFileName = ausgabe.dateiname},
                        zeilenVon(daten));
    if (!lauf.done())
        return std::nullopt;
    return lauf.target;
}

bool zeigeListe(report::Job& job, const Listendaten& daten, const QString& layoutPfad)
{
    return report::runPreview(
               job, {report::ProjectKind::List, layoutPfad, QStringLiteral("Fehler beim Listendruck")},
               zeilenVon(daten))
        .done();
}

} // namespace zv::druck
