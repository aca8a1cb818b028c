#pragma once

#include "platform/print/page.h"

namespace zv::canvas
{

// Every position and length of the drawing surface is in twips: 1/1440 inch, 1/20 point.
inline constexpr double kTwipsPerInch = print::kTwipsPerInch;
inline constexpr double kTwipsPerPoint = 20.0;
inline constexpr double kTwipsPerMillimetre = kTwipsPerInch / print::kMillimetresPerInch;

} // namespace zv::canvas
