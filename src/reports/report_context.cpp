#include "reports/report_context.h"

#include <QtGlobal>

namespace zv
{

void ReportContext::showError(const std::exception& error) const
{
    if (Fehler_Anzeigen) {
        Fehler_Anzeigen(error);
    } else {
        qWarning("report: %s", error.what());
    }
}

} // namespace zv
