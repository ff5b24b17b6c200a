#pragma once

#include <vector>

#include "atlas_baker/Bitmap.h"

namespace brindlecot {

/// A simple polygon around the leftmost and rightmost solid pixels of each row, down the left side and up the
/// right, in pixels. A bitmap with nothing solid gives its whole rectangle.
std::vector<atlas_format::Point> TraceOutline(const Bitmap& bitmap);

}  // namespace brindlecot
