#include "printing/listenlauf.h"

#include "platform/report/ui/report_calls.h"

#include <cmath>

namespace zv::druck
{

int druckeSeitenUndZeilen(report::Job& job, const Listendaten& daten, const QString& drucker)
{
    using namespace report;
    const int anzahl = daten.anzahlZeilen();
    int zeile = 0;
    while (zeile < anzahl && LlPrintGetCurrentPage(job) <= LlPrintGetOption(job, 6)) {
        daten.definiereSeite(job);
        int letztes = LlPrint(job);
        if (letztes < 0)
            return letztes;
        while (zeile < anzahl && letztes == 0) {
            daten.definiereZeile(job, zeile);
            LlPrintSetBoxTextA(job, QStringLiteral("Drucke zu ") + drucker,
                               int(std::nearbyint((zeile + 1) * 100.0 / anzahl)));
            letztes = LlPrintFields(job);
            if (letztes == result::PageFull)
                break; // the same row again on the next page
            if (letztes < 0)
                return letztes;
            ++zeile;
        }
    }
    return result::Ok;
}

} // namespace zv::druck
