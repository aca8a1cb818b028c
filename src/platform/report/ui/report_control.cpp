#include "platform/report/ui/report_control.h"

#include "platform/report/ui/report_calls.h"

namespace zv::report
{

int ReportControl::selectProjectFile(QWidget* parent, const QString& title, int projectType,
                                     QString& path) const
{
    return LlSelectFileDlgTitleExA(*job_, parent, title, projectType, path, 256);
}

} // namespace zv::report
