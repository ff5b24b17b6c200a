#pragma once

#include <optional>

#include "liquids/LiquidZone.h"

namespace brindlecot {

/// Which of a liquid's twelve sprites a tile shows: 0 to 6 slope down to the right from that level, and 7 to
/// 11 are the dips between two higher neighbours.
struct LiquidLook {
    static constexpr int kSpriteCount = 12;
    static constexpr int kFirstDip = 7;

    /// For a tile with no liquid of its kind above it. A side without such liquid has no level.
    static constexpr LiquidLook Choose(int level, std::optional<int> left, std::optional<int> right) {
        if (right != level + 1 || left == level + 2) return {level, false};
        if (left != right) return {level, true};
        return {right == kSourceBlockValue ? kSourceBlockValue : kFirstDip + level, true};
    }

    int sprite = 0;
    bool mirrored = false;

    bool operator==(const LiquidLook&) const = default;
};

}  // namespace brindlecot
