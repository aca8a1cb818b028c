#pragma once

#include "platform/print/page.h"

namespace zv::report
{

// The engine's finished pages are the print backend's pages, in millimetres.
using print::BoxItem;
using print::ImageItem;
using print::ImageStore;
using print::LineItem;
using print::Page;
using print::PageItem;
using print::TextItem;

} // namespace zv::report
