#pragma once

#include "platform/report/report_types.h"
#include "platform/report/value_set.h"

class QWidget;

namespace zv::report
{

// Opens the designer on a layout file (a new layout of `kind` when the file does not exist) with the
// variables and fields of `samples` to insert, and returns when the user closes it.
int runDesigner(QWidget* parent, const QString& title, ProjectKind kind, const QString& layoutPath,
                const ValueSet& samples);

} // namespace zv::report
