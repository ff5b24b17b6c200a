#pragma once

#include "engine/scene/SceneObject.h"

namespace brindlecot {

// Blocks stand on five object layers, front to back.
inline constexpr int kFrontLayer = 25;
inline constexpr int kMainLayer = 26;  ///< The one the player walks on.
inline constexpr int kBackLayer = 29;
inline constexpr int kBlockLayerCount = kBackLayer - kFrontLayer + 1;

// The other object layers.
inline constexpr int kOverlayLayer = 1;  ///< Seen by the magnifier along with the working layer.
inline constexpr int kShadeLayer = 8;
inline constexpr int kPlayerLayer = 9;
inline constexpr int kMobLayer = 11;
inline constexpr int kMobInteractionLayer = 12;
inline constexpr int kPickUpLayer = 13;  ///< The reach of a dropped item, whichever layer it lies on.
inline constexpr int kCollectorZoneLayer = 15;
inline constexpr int kFirstDropLayer = 20;

constexpr bool IsBlockLayer(int layer) {
    return layer >= kFrontLayer && layer <= kBackLayer;
}

/// 0 for the front layer to 4 for the back one.
constexpr int LayerIndex(int blockLayer) {
    return blockLayer - kFrontLayer;
}

/// Each block layer has a layer for the items that lie on its blocks.
constexpr int DropLayerOf(int blockLayer) {
    return kFirstDropLayer + LayerIndex(blockLayer);
}

inline constexpr LayerMask kDropLayers = ((LayerMask{1} << kBlockLayerCount) - 1) << kFirstDropLayer;

}  // namespace brindlecot
