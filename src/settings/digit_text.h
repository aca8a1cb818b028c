#pragma once

#include <QString>
#include <optional>

namespace zv
{

// The whole number a box of digits holds: blanks around it are ignored, leading zeros allowed;
// nothing for an empty text, any other character, or more digits than a whole number takes.
std::optional<int> zahlAusZiffern(const QString& text);

} // namespace zv
