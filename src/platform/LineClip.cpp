/*
 * Clips a segment to a rectangle with the Liang-Barsky parametric test: each of the four edges can
 * narrow the parameter range [t0, t1], and the result is the sub-segment between those two
 * parameters, or nothing once the range is empty.
 */
#include "platform/LineClip.h"

#include <algorithm>
#include <array>

std::optional<QLineF> clipLine(const QLineF &line, const QRectF &rect)
{
    // Liang-Barsky: the part of the segment with parameter t in [t0, t1]
    // lies inside the rectangle.
    const QRectF r = rect.normalized();
    const double dx = line.dx(), dy = line.dy();
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    // Worked case: line (-5,0)-(5,0) and rect 0..10 give p[0] = -10 and q[0] = -5, so t = 0.5
    // raises t0; p[1] = 10 and q[1] = 15 give 1.5, which leaves t1 at 1; the result is
    // (0,0)-(5,0).
    const std::array<double, 4> q{line.x1() - r.left(), r.right() - line.x1(), line.y1() - r.top(),
                                  r.bottom() - line.y1()};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        // A zero p means the segment runs parallel to that edge, so a negative q puts it wholly
        // outside.
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return QLineF(line.pointAt(t0), line.pointAt(t1));
}
