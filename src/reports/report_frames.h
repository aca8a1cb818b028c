#pragma once

#include "reports/report_window.h"

#include <QString>

namespace zv
{

// The frame of each report window of the program by its name ("VSArt6", "VSJournal1", ...):
// header kind and font, body style, page handler kind and footer. Frames whose texts depend on the
// hand-over values (the lead text of VSList7, the footers of VSList2 and VSJournal2) take them from
// the context. Throws std::invalid_argument for a name that is no report window.
ReportFrameSpec reportFrame(const QString& window, const ReportContext& context);

} // namespace zv
