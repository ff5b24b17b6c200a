/*
 * Breaks a block over many frames. Aim chooses the target and clears the progress when it changes;
 * Work then adds time scaled by tool speed, and shows cracks until the block's break time is
 * reached. At that point the block is tilled or broken into drops, hunger is used and listeners
 * are told. Aim has to come before Work, which does not check that its tile is the one aimed at.
 */
#include "player/touch/BlockMining.h"

#include <fmt/format.h>

#include "core/DataManager.h"
#include "core/Enums.h"
#include "core/ItemIds.h"
#include "core/definitions/ToolBase.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "environment/plants/Leaf.h"
#include "player/Player.h"
#include "player/body/PlayerVitals.h"
#include "player/character/CharacterAnimations.h"
#include "player/touch/BlockDrops.h"
#include "world/Placement.h"
#include "world/WorldManager.h"

namespace brindlecot {

namespace {

constexpr float handBreakingSpeed = 0.75f;
constexpr float inefficentBlockBreakingSpeedMultiplier = 0.4f;
constexpr float kHungerPerBlock = 0.02f;

/// In the order of `MaterialType`.
constexpr std::array<std::string_view, kEnumNames<MaterialType>.size()> breakingAudioTypes{
    "break_wood", "break_metal", "break_dirt", "", "break_stone", "break_plants", "break_soft"};

// A tool with multiplier 2 works at 2 on its own material and at 0.8 on others. The bare hand has
// no material of its own, so it works at 0.75 * 0.4 = 0.3, and a break time of 3 takes it 10
// seconds.
float SpeedOn(const BlockBase& block, const ToolBase* tool) {
    if (tool && tool->efficientBlocks == block.materialType) return tool->speedMultiplier;
    return (tool ? tool->speedMultiplier : handBreakingSpeed) * inefficentBlockBreakingSpeedMultiplier;
}

}  // namespace

void BlockMining::OnCreate() {
    SceneObject& cracks = GetObject().GetScene().CreateObject("Cracks");
    cracks.SetLayer(kOverlayLayer);
    blockBreaker = &cracks.AddComponent<SpriteRenderer>(nullptr, SortingLayer::Default);
    breakingAudioSource = &cracks.AddComponent<AudioSource>();
    breakingAudioSource->SetLooping(true);
    for (int stage = 0; stage < kCrackStages; ++stage)
        crackSprites[static_cast<std::size_t>(stage)] = Atlas::Get(fmt::format("fx_crack_{}", stage));
}

void BlockMining::Aim(const Tile* tile) {
    SceneObject* object = tile ? tile->object : nullptr;
    // Without a tile, or with a tile that has no object, this test fails and the progress starts
    // over.
    if (object && lastBlock == object) return;
    lastBlock = object;
    counter = 0;
    ResetBreakingAnimation();
}

bool BlockMining::Work(const Tile& tile, const ToolBase* tool) {
    // Speed scales only the time added in this frame, so changing tools halfway keeps the work
    // already done.
    counter += GetEngine().GetClock().GetDelta() * SpeedOn(*tile.block, tool);
    if (counter < tile.block->breakTime) {
        ShowWork(tile);
        return false;
    }
    Break(tile.origin, *tile.block, tool);
    // Aim clears the progress only when the object changes, so finished work has to be cleared
    // here as well.
    counter = 0;
    ResetBreakingAnimation();
    playerRef.GetVitals().UseHunger(kHungerPerBlock);
    onBroken.Raise();
    return true;
}

void BlockMining::ResetBreakingAnimation() {
    breakingAudioSource->Stop();
    blockBreaker->SetSprite(nullptr);
    playerRef.GetAnimator().SetBool(CharacterAnimations::kDigging, false);
}

void BlockMining::ShowWork(const Tile& tile) {
    if (!breakingAudioSource->IsPlaying()) PlayBlockBreakingAudio(tile.block->materialType);
    playerRef.GetAnimator().SetBool(CharacterAnimations::kDigging, true);
    // Work calls this only while the counter is below the break time, so the divisor is above
    // zero. With 1.5 of 3 seconds done the stage is 4; the cap keeps rounding from reaching 8, one
    // past the last sprite.
    const int stage =
        std::min(static_cast<int>(counter / tile.block->breakTime * kCrackStages), kCrackStages - 1);
    blockBreaker->SetSprite(crackSprites[static_cast<std::size_t>(stage)]);
    blockBreaker->GetObject().SetPosition(tile.origin.cell.Centre());
}

void BlockMining::PlayBlockBreakingAudio(MaterialType material) {
    const std::string_view clip = breakingAudioTypes[static_cast<std::size_t>(material)];
    if (!clip.empty()) breakingAudioSource->Play(clip);
}

bool BlockMining::Tills(const BlockBase& block, const ToolBase* tool) {
    return block.itemID == ItemIds::kDirt && tool && tool->toolType == ToolType::HOE;
}

void BlockMining::Break(Site site, const BlockBase& block, const ToolBase* tool) {
    WorldManager& world = GetWorld();
    if (Tills(block, tool)) return world.RenameTile(site, *GetData().GetBlockByName(ItemNames::kTilledDirt));
    // The leaf has to be asked before the block is broken, because the drops depend on whether it
    // was infected.
    const Leaf* leaf = world.FindBehaviour<Leaf>(site);
    const bool infected = leaf && leaf->IsInfected();
    Placement::Break(site);
    DropItem(site, block, tool, infected);
}

void BlockMining::DropItem(Site site, const BlockBase& block, const ToolBase* tool, bool infected) {
    for (const ItemAndAmount& stack : BlockDrops::Draw(block, tool, infected)) {
        GetWorld().SpawnDropObject(stack, site.cell.Centre(), site.layer);
    }
}

}  // namespace brindlecot
