#pragma once

#include <vector>

#include "engine/graphics/AtlasFormat.h"

namespace brindlecot {

/// Rows from the top; colours are not multiplied by their alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<atlas_format::Rgba> pixels;
};

}  // namespace brindlecot
