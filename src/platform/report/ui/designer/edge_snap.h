#pragma once

#include <QVector>
#include <optional>

namespace zv::report
{

// How far to shift a moved object so that one of its edges lies on an edge of another object.
struct EdgeSnap {
    double shift = 0;             // millimetres
    std::optional<double> target; // the edge it lies on; none when no edge was within reach
};

// The smallest shift that brings one of `edges` onto one of `targets`, when it is at most `reach`.
EdgeSnap snapToEdges(const QVector<double>& edges, const QVector<double>& targets, double reach);

} // namespace zv::report
