#include "printing/listendruck.h"

#include "platform/report/ui/report_calls.h"
#include "platform/ui/message_box.h"
#include "printing/listenlauf.h"

namespace zv::druck
{
namespace
{

using namespace report;

void melde(int ergebnis)
{
    if (ergebnis != result::UserAbort)
        ui::showMessage({.text = QStringLiteral("Fehler beim Listendruck")});
}

// Ends the job after a failure of the engine.
void brichAb(Job& job, int ergebnis)
{
    melde(ergebnis);
    LlPrintEnd(job, 0);
}

// The pages and rows of a started job; false after a failure (the job then ended).
bool druckeSeiten(Job& job, const Listendaten& daten)
{
    QString drucker, anschluss;
    LlPrintGetPrinterInfoA(job, drucker, 80, anschluss, 80);
    if (const int ergebnis = druckeSeitenUndZeilen(job, daten, drucker); ergebnis < 0) {
        brichAb(job, ergebnis);
        return false;
    }
    return true;
}

} // namespace

std::optional<QString> druckeListe(Job& job, QWidget* fenster, const Listendaten& daten,
                                   const QString& layoutPfad, const Jobausgabe& ausgabe)
{
    LlSetOptionStringA(job, option::ExportModule, QStringLiteral("cmll13ex.llx"));
    LlXSetParameterA(job, 1, {}, QStringLiteral("Export.SendAsMailAvailable"), QStringLiteral("0"));
    if (const int start = LlPrintWithBoxStartA(job, 2, layoutPfad, printmode::ChosenInDialog, 1, fenster,
                                               QStringLiteral("Drucken..."));
        start < 0) {
        brichAb(job, start);
        return std::nullopt;
    }
    // The file of every file target is named after the document, also where an earlier print of the
    // job named it otherwise.
    if (!ausgabe.dateiname.isEmpty()) {
        job.setExportParameter({}, exportparam::File, ausgabe.dateiname + QStringLiteral(".pdf"));
        for (const QString& ziel : ausgabe.ziele.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (const QString endung = target::fileExtension(ziel.trimmed().toUpper()); !endung.isEmpty())
                job.setExportParameter(ziel.trimmed(), exportparam::File,
                                       ausgabe.dateiname + QLatin1Char('.') + endung);
        }
    }
    LlPrintSetOption(job, 0, HiddenInDialog);
    LlPrintSetOption(job, 1, HiddenInDialog);
    LlSetOptionStringA(job, option::AllowedTargets, ausgabe.ziele);
    if (ausgabe.optionsdialog) {
        if (const int antwort = LlPrintOptionsDialogA(job, fenster, ausgabe.dialogtitel); antwort < 0) {
            brichAb(job, antwort);
            return std::nullopt;
        }
    }
    if (!druckeSeiten(job, daten))
        return std::nullopt;
    QString ziel;
    LlPrintGetOptionStringA(job, option::UsedTarget, ziel, 255);
    if (const int ende = LlPrintEnd(job, 0); ende < 0) {
        melde(ende);
        return std::nullopt;
    }
    return ziel.trimmed();
}

bool zeigeListe(Job& job, const Listendaten& daten, const QString& layoutPfad)
{
    int start = LlPrintStartA(job, 2, layoutPfad, printmode::Preview, 0);
    if (start >= 0)
        start = LlSetOption(job, option::AfterPreviewStart, 0);
    if (start < 0) {
        brichAb(job, start);
        return false;
    }
    if (!druckeSeiten(job, daten))
        return false;
    if (const int ende = LlPrintEnd(job, 0); ende < 0) {
        melde(ende);
        return false;
    }
    return true;
}

} // namespace zv::druck
