#pragma once

#include <functional>

#include "engine/math/Cell.h"
#include "engine/scene/Component.h"
#include "save/SaveParticipants.h"

namespace brindlecot {

/// The trunk of a survival world's first tree, which the first chapter asks the player to break.
namespace FirstTree {

/// The sapling log, with the oak logs of the trunk straight above it.
inline constexpr Cell kFoot{0, 2};
inline constexpr int kTrunkHeight = 4;

constexpr bool IsTrunk(Cell cell) {
    return cell.x == kFoot.x && cell.y >= kFoot.y && cell.y < kFoot.y + kTrunkHeight;
}

}  // namespace FirstTree

/// What the tutorial course puts where, from left to right, for the signs that explain it.
namespace TutorialCourse {

/// The high wall at the start.
inline constexpr int kLeftEnd = -7;
/// The grass row up to the rise, and the one after it.
inline constexpr int kLowGround = 1;
inline constexpr int kHighGround = 4;
/// A stone step two cells wide, to jump onto.
inline constexpr Cell kStep{8, kLowGround + 1};
/// A wall of oak logs, two wide and three high, to break through.
inline constexpr Cell kLogWall{19, kLowGround + 1};
/// The first column of the high ground, which the player builds up to.
inline constexpr int kRise = 36;
inline constexpr Cell kWorkbench{42, kHighGround + 1};
inline constexpr Cell kChest{45, kHighGround + 1};
/// A hedge of leaves on the layer behind, five wide, to get past by changing layers.
inline constexpr Cell kHedge{50, kHighGround + 1};
inline constexpr int kHedgeWidth = 5;
/// The high wall at the end.
inline constexpr int kRightEnd = 66;

}  // namespace TutorialCourse

/// Builds the world when its scene has loaded: the saved blocks or a new world's starter layout, then the
/// trees. Only then may the world be saved, and "LevelLoaded" is raised.
class WorldStart final : public Component, public ISavedWorld {
public:
    void Init(int sceneIndex) override;
    bool CanSave() const override { return canSave; }

    /// Restores the saved trees. The app sets it, since the trees live in a folder above this one.
    std::function<void()> spawnTreesFromFile;

    /// Starts a new world as a strip of dirt, whatever its scene.
    bool testWorld = false;

private:
    void OnCreate() override;
    void CreateStarterBlocks(int sceneIndex) const;

    bool canSave = false;
};

}  // namespace brindlecot
