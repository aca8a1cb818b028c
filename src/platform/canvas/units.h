#pragma once

namespace zv::canvas
{

// Every position and length of the drawing surface is in twips: 1/1440 inch, 1/20 point.
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPoint = 20.0;
inline constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.4;

} // namespace zv::canvas
