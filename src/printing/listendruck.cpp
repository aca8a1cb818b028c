#include "printing/listendruck.h"

#include "platform/report/ui/report_calls.h"
#include "platform/ui/message_box.h"
#include "printing/beleg_berichtsdaten.h"

#include <cmath>

namespace zv::druck
{
namespace
{

using namespace report;

constexpr int VersteckterWert = -32768;

// Shows the failure (a user's cancel or abort quietly) and ends the job.
Laufergebnis brichAb(Job& job, int ergebnis)
{
    if (ergebnis != result::UserAbort)
        ui::showMessage({.text = QStringLiteral("Fehler beim Listendruck")});
    LlPrintEnd(job, 0);
    return {};
}

} // namespace

Laufergebnis druckeListe(Job& job, QWidget* fenster, const BelegBerichtsdaten& daten,
                         const QString& layoutPfad, const Listenlauf& lauf)
{
    if (lauf.vorschau) {
        int start = LlPrintStartA(job, 2, layoutPfad, printmode::Preview, 0);
        if (start >= 0)
            start = LlSetOption(job, option::AfterPreviewStart, 0);
        if (start < 0)
            return brichAb(job, start);
    } else {
        LlSetOptionStringA(job, option::ExportModule, QStringLiteral("cmll13ex.llx"));
        LlXSetParameterA(job, 1, {}, QStringLiteral("Export.SendAsMailAvailable"), QStringLiteral("0"));
        if (const int start = LlPrintWithBoxStartA(job, 2, layoutPfad, printmode::ChosenInDialog, 1, fenster,
                                                   QStringLiteral("Drucken..."));
            start < 0)
            return brichAb(job, start);
        LlPrintSetOption(job, 0, VersteckterWert);
        LlPrintSetOption(job, 1, VersteckterWert);
        LlSetOptionStringA(job, option::AllowedTargets, lauf.ziele);
        if (lauf.optionsdialog) {
            if (const int antwort = LlPrintOptionsDialogA(job, fenster, lauf.dialogtitel); antwort < 0)
                return brichAb(job, antwort);
        }
    }
    QString drucker, anschluss;
    LlPrintGetPrinterInfoA(job, drucker, 80, anschluss, 80);

    const int anzahl = daten.anzahlPositionen();
    int zeile = 0;
    while (zeile < anzahl && LlPrintGetCurrentPage(job) <= LlPrintGetOption(job, 6)) {
        daten.definiereSeite(job);
        int letztes = LlPrint(job);
        if (letztes < 0)
            return brichAb(job, letztes);
        while (zeile < anzahl && letztes == 0) {
            daten.definiereZeile(job, zeile);
            LlPrintSetBoxTextA(job, QStringLiteral("Drucke zu ") + drucker,
                               int(std::nearbyint((zeile + 1) * 100.0 / anzahl)));
            letztes = LlPrintFields(job);
            if (letztes == result::PageFull)
                break; // the same position again on the next page
            if (letztes < 0)
                return brichAb(job, letztes);
            ++zeile;
        }
    }
    Laufergebnis ergebnis;
    LlPrintGetOptionStringA(job, option::UsedTarget, ergebnis.ziel, 255);
    ergebnis.ziel = ergebnis.ziel.trimmed();
    LlPrintEnd(job, 0);
    ergebnis.beendet = true;
    ergebnis.vollstaendig = zeile == anzahl;
    return ergebnis;
}

QString exportdatei(Job& job, const QString& ziel)
{
    QString ordner, datei;
    LlXGetParameterA(job, 1, ziel, QStringLiteral("Export.Path"), ordner, 255);
    LlXGetParameterA(job, 1, ziel, QStringLiteral("Export.File"), datei, 255);
    ordner = ordner.trimmed();
    datei = datei.trimmed();
    if (!ordner.isEmpty() && !ordner.endsWith(u'/') && !ordner.endsWith(u'\\'))
        ordner += u'/';
    return ordner + datei;
}

} // namespace zv::druck
