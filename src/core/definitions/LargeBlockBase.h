#pragma once

#include "core/definitions/BlockBase.h"
#include "engine/math/Vec2.h"

namespace brindlecot {

/// A block that covers more than one cell: the bed and the doors.
struct LargeBlockBase : BlockBase {
    Vec2 size;  ///< Cells across and up, its own cell included.
};

}  // namespace brindlecot
