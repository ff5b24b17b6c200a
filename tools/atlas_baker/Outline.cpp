/*
 * Reduces the solid part of a bitmap to a polygon with few corners. `TraceOutline` gathers two
 * stepped lines, one along the left edges of the rows and one along the right, and `Simplify`
 * thins each of them by itself. Only the outermost solid pixels of a row count, so holes and gaps
 * within it end up inside the polygon.
 */
#include "atlas_baker/Outline.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace brindlecot {
namespace {

using atlas_format::Point;

constexpr int kSolidAlpha = 128;
/// How far the outline may stray from the pixels, as a share of the bitmap's longer side.
constexpr float kTolerance = 0.04f;

float DistanceToLine(Point point, Point from, Point to) {
    // The cross product is the area of a parallelogram on the line; divided by the line's length
    // it gives the height. `from` and `to` must differ. They do here: a side's ends differ in y,
    // and a split point lies off the line.
    const float cross = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    return std::abs(cross) / std::hypot(to.x - from.x, to.y - from.y);
}

/// Appends the corners of `line` that matter, all but its last point (Douglas and Peucker's method).
void Simplify(std::span<const Point> line, float tolerance, std::vector<Point>& corners) {
    const auto stray = [&](Point point) { return DistanceToLine(point, line.front(), line.back()); };
    const auto farthest = std::ranges::max_element(line, {}, stray);
    // The last point is left out because the second half starts with the point that ends the
    // first, which would otherwise appear twice. The caller adds the final one.
    if (stray(*farthest) <= tolerance) return corners.push_back(line.front());
    Simplify({line.begin(), farthest + 1}, tolerance, corners);
    Simplify({farthest, line.end()}, tolerance, corners);
}

}  // namespace

std::vector<Point> TraceOutline(const Bitmap& bitmap) {
    const auto isSolid = [](const atlas_format::Rgba& pixel) { return pixel[3] >= kSolidAlpha; };
    const auto at = [](auto x, int y) { return Point{static_cast<float>(x), static_cast<float>(y)}; };
    std::vector<Point> left;
    std::vector<Point> right;
    for (int y = 0; y < bitmap.height; ++y) {
        const auto row =
            std::span(bitmap.pixels).subspan(static_cast<std::size_t>(y) * bitmap.width, bitmap.width);
        const auto first = std::ranges::find_if(row, isSolid) - row.begin();
        const auto end = row.rend() - std::find_if(row.rbegin(), row.rend(), isSolid);
        // With solid pixels 3 to 5, `first` is 3 and `end` is 6. A row without any gives the width
        // and 0, and is skipped.
        if (first >= end) continue;
        left.insert(left.end(), {at(first, y), at(first, y + 1)});
        right.insert(right.end(), {at(end, y), at(end, y + 1)});
    }
    if (left.empty())
        return {at(0, 0), at(0, bitmap.height), at(bitmap.width, bitmap.height), at(bitmap.width, 0)};

    std::ranges::reverse(right);
    std::vector<Point> outline;
    for (const auto& side : {left, right}) {
        // A bitmap of 100 by 50 pixels allows a stray of 4 pixels.
        Simplify(side, kTolerance * static_cast<float>(std::max(bitmap.width, bitmap.height)), outline);
        outline.push_back(side.back());
    }
    return outline;
}

}  // namespace brindlecot
