#pragma once

#include <array>

#include "core/Signal.h"
#include "core/Site.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace brindlecot {

class AudioSource;
class Player;
struct Sprite;
class SpriteRenderer;
struct BlockBase;
struct Tile;
struct ToolBase;

/// The breaking of one block at a time: its progress, cracks and sound, and what is left when it gives way.
/// The progress outlasts a touch, so the next touch on the same block carries on.
class BlockMining final : public Component {
public:
    explicit BlockMining(Player& player) : playerRef(player) {}

    /// Aims at a block, or at none. Any other block than the last starts from the beginning.
    void Aim(const Tile* tile);
    const SceneObject* GetTarget() const { return lastBlock.Get(); }

    /// One frame of work on the block aimed at; true when it gave way. `tool` is null for anything but a
    /// tool.
    bool Work(const Tile& tile, const ToolBase* tool);
    /// Giving way, the block is tilled in its place rather than broken.
    static bool Tills(const BlockBase& block, const ToolBase* tool);

    /// Takes away the cracks, the sound and the swing, but not the progress.
    void ResetBreakingAnimation();

    /// Raised each time a block gives way.
    Signal<> onBroken;

private:
    void OnCreate() override;
    void ShowWork(const Tile& tile);
    void PlayBlockBreakingAudio(MaterialType material);
    static void Break(Site site, const BlockBase& block, const ToolBase* tool);
    static void DropItem(Site site, const BlockBase& block, const ToolBase* tool, bool infected);

    static constexpr int kCrackStages = 8;

    Player& playerRef;
    SpriteRenderer* blockBreaker = nullptr;
    std::array<const Sprite*, kCrackStages> crackSprites{};
    AudioSource* breakingAudioSource = nullptr;
    Handle<SceneObject> lastBlock;
    /// In seconds of work at speed 1.
    float counter = 0;
};

}  // namespace brindlecot
