#include "app/item_print.h"

#include "platform/report/ui/report_calls.h"
#include "platform/report/ui/report_control.h"
#include "platform/ui/message_box.h"

#include <cmath>

namespace zv
{
namespace
{

using namespace report;

void melde(int ergebnis, const Einzeldruck& druck)
{
    if (ergebnis != result::UserAbort)
        ui::showMessage({.text = druck.fehlertext});
}

// From the start to the end of the job; false when it ended before the first copy.
bool druckeKopien(Job& job, QWidget* haupt, const Einzeldruck& druck)
{
    LlSetOptionStringA(job, option::ExportModule, QStringLiteral("cmll13ex.llx"));
    LlXSetParameterA(job, 1, {}, exportparam::SendAsMail, QStringLiteral("0"));
    if (const int start = LlPrintWithBoxStartA(job, int(druck.art), druck.projekt, printmode::ChosenInDialog,
                                               1, haupt, QStringLiteral("Drucken..."));
        start < 0) {
        melde(start, druck);
        LlPrintEnd(job, 0);
        return false;
    }
    LlPrintSetOption(job, int(PrintOption::FirstPage), HiddenInDialog);
    if (!druck.kopienWaehlbar)
        LlPrintSetOption(job, int(PrintOption::Copies), HiddenInDialog);
    if (const int antwort = LlPrintOptionsDialogA(job, haupt, {}); antwort != result::Ok) {
        melde(antwort, druck);
        LlPrintEnd(job, 0);
        return false;
    }
    const int kopien =
        druck.kopienWaehlbar ? std::max(1, LlPrintGetOption(job, int(PrintOption::Copies))) : 1;
    LlPrintSetOption(job, int(PrintOption::Copies), 1);
    QString drucker, anschluss;
    LlPrintGetPrinterInfoA(job, drucker, 80, anschluss, 80);
    for (int kopie = 1; kopie <= kopien; ++kopie) {
        LlDefineVariableStart(job);
        druck.definiereKopie(job);
        // The share printed, a half to the even neighbour.
        LlPrintSetBoxTextA(job, QStringLiteral("Druck auf ") + drucker,
                           int(std::nearbyint(kopie * 100.0 / kopien)));
        if (const int ergebnis = LlPrint(job); ergebnis < 0) {
            melde(ergebnis, druck);
            break;
        }
    }
    LlPrintEnd(job, 0);
    return true;
}

} // namespace

void druckeEinzeln(ReportControl& control, QWidget* haupt, const Einzeldruck& druck)
{
    Job& job = control.job();
    try {
        if (!druckeKopien(job, haupt, druck))
            return;
    } catch (...) {
        if (job.isStarted())
            LlPrintEnd(job, 0);
        throw;
    }
    try {
        control.afterPrint(115);
        control.afterPrint(116);
        LlPreviewDisplayA(job, druck.projekt, {}, haupt);
        LlPreviewDeleteFilesA(job, druck.projekt, {});
    } catch (...) {
    }
}

} // namespace zv
