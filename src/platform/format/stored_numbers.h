#pragma once

#include <QJsonValue>
#include <optional>

// Numbers read from stored files are used only when they lie in the range their use allows; a
// number outside it marks the file as broken. Nothing read from a file is cast before this check.
namespace zv::format
{

// True when `value` is finite and least <= value <= most.
bool isWithin(double value, double least, double most);

// The number of a JSON value when it is one within [least, most]; nothing otherwise.
std::optional<double> jsonNumberWithin(const QJsonValue& value, double least, double most);

// The whole number of a JSON value when it is one within [least, most]; nothing for fractions,
// for numbers outside the range (6666666663 for an int) and for values of other types.
std::optional<int> jsonWholeNumberWithin(const QJsonValue& value, int least, int most);

} // namespace zv::format
