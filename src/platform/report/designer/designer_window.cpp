#include "platform/report/designer/designer_window.h"

namespace zv::report
{

int runDesigner(QWidget*, const QString&, ProjectKind, const QString&, const ValueSet&)
{
    return result::Ok;
}

} // namespace zv::report
