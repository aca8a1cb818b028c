#pragma once

#include "platform/report/layout.h"
#include "platform/report/page_content.h"
#include "platform/report/value_set.h"

namespace zv::report
{

// The design area drawn as it prints: a list page with its table (header, a few rows, footer), or one
// label or card. With `samples` the inserted names show the sample contents the caller defined;
// without, they show as "{Name}".
Page renderDesignArea(const Layout& layout, const QString& layoutFolder, const ValueSet* samples);

} // namespace zv::report
