/*
 * Compares each edge with each target and keeps the signed shift of the closest pair.
 */
#include "platform/report/ui/designer/edge_snap.h"

#include <cmath>

namespace zv::report
{

EdgeSnap snapToEdges(const QVector<double>& edges, const QVector<double>& targets, double reach)
{
    EdgeSnap best;
    double nearest = reach;
    for (const double edge : edges)
        for (const double target : targets)
            if (const double distance = std::abs(target - edge); distance <= nearest) {
                // A distance equal to reach still snaps; on a tie the later pair wins.
                nearest = distance;
                best = EdgeSnap{target - edge, target};
            }
    return best;
}

} // namespace zv::report
