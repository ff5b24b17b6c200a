/*
 * Runs the player's frame: it decides whether the world gets the touches at all, then tries an
 * attack, the blocks, the held food and the movement buttons in that order. The components that do
 * this work are created in OnCreate, and the inventory calls back when the selected slot or its
 * screen changes. Pausing, the inventory screen and death all take the same early way out of the
 * frame.
 */
#include "player/control/PlayerController.h"

#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "inventory/InventoryScreen.h"
#include "inventory/PlayerInventory.h"
#include "player/Player.h"
#include "player/character/CharacterRig.h"
#include "player/control/Eating.h"
#include "player/control/HeldItem.h"
#include "player/control/MovementControls.h"
#include "player/touch/BlockInteraction.h"
#include "player/touch/BlockMining.h"
#include "save/GameManager.h"

namespace brindlecot {

namespace {

constexpr LayerMask mobMask = MaskOf(kMobLayer) | MaskOf(kMobInteractionLayer);
constexpr double kAutoSavePeriod = PlayerController::autoSaveTimeMinutes * 60;

/// A finger that stays on a creature strikes once a swing, and not once a frame.
constexpr std::string_view kSwing = "Swing";
constexpr double kSwingTime = 0.3;

}  // namespace

void PlayerController::OnCreate() {
    blockInteractor = &GetObject().AddComponent<BlockInteraction>(m_Character);
    controls = &GetObject().AddComponent<MovementControls>(m_Character);
    eating = &GetObject().AddComponent<Eating>(m_Character);
    // Has to follow the creation of the block component, which makes its mining component in its
    // own OnCreate. Each broken block then costs the held tool one use.
    blockInteractor->GetMining().onBroken.Listen(*this, HeldItem::DamageCurrentTool);
    GetInventory().SetUser(*this);
    EventManager::StartListening(Events::kSaveGame, *this, SaveGame);
    StartRepeatingTimer("AutoSave", kAutoSavePeriod, kAutoSavePeriod, AutoSave);
    Request(Call::Frame);
}

void PlayerController::OnFrame() {
    // Work and eating are dropped here, so neither resumes by itself afterwards. A living body
    // still gets a Move call with no input, which keeps its crouch; a dead one gets none.
    if (!IsOnTheWorld() || m_Character.IsDead()) {
        blockInteractor->Interrupt();
        eating->Stop();
        if (!m_Character.IsDead()) controls->StandStill();
        return;
    }
    // A touch that strikes a creature must not also work on the block behind it.
    if (!Attack()) UseBlocks();
    Consume();
    controls->Steer();
}

bool PlayerController::Attack() {
    const WorldTouch& touch = blockInteractor->GetTouch();
    if (!touch.IsDown() || !GetEngine().GetPhysics().Raycast(touch.GetWorldPoint(), {0, 1}, 0, mobMask))
        return false;
    // Between swings a resting finger still counts as attacking, which keeps it from mining
    // through the creature. A new press skips the wait and strikes at once.
    if (HasTimer(kSwing) && !touch.HasBegun()) return true;
    // When the attack does not happen, the touch is left to the blocks and the tool is not worn.
    if (!m_Character.Attack(*GetInventory().GetHeld().item)) return false;
    HeldItem::DamageCurrentTool();
    blockInteractor->SpendTouch();
    // A new press may come while the last swing's timer is still running, so the 0.3 seconds start
    // over.
    CancelTimer(kSwing);
    StartTimer(kSwing, kSwingTime, [] {});
    return true;
}

void PlayerController::UseBlocks() {
    PlayerInventory& inventory = GetInventory();
    // A copy, so the item passed on stays the same even if the interaction changes the slot.
    const ItemAndAmount held = inventory.GetHeld();
    const int used = blockInteractor->InteractWithBlocks(interactionLayer, *held.item, held.metaData);
    if (used != BlockInteraction::kNothingUsed)
        inventory.GetToolbar().UseItemInSlot(inventory.GetActiveSlot());
}

void PlayerController::Consume() {
    if (blockInteractor->IsHeldOnNothing() || GetEngine().GetInput().IsSecondaryHeld()) {
        eating->Press(GetInventory().GetHeld());
    } else {
        eating->Stop();
    }
}

// Progress made with one item must not carry over to the next. SetPaused calls this as well, so
// pausing and resuming also lose it.
void PlayerController::RefreshSelectedSlot() {
    eating->Stop();
    m_Character.GetRig().Hold(*GetInventory().GetHeld().item);
}

void PlayerController::OpenInventory() {
    if (isInventoryOpen()) {
        InventoryScreen::instance->Close();
    } else {
        InventoryScreen::instance->Open();
    }
}

bool PlayerController::isInventoryOpen() {
    return GetInventory().IsInventoryOpen();
}

void PlayerController::InventoryToggled(bool /*open*/) {
    onScreenChanged.Raise();
}

void PlayerController::SetPaused(bool paused) {
    isGamePaused = paused;
    GetEngine().GetClock().SetTimeScale(paused ? 0 : 1);
    RefreshSelectedSlot();
    onScreenChanged.Raise();
}

void PlayerController::SaveGame() {
    GameManager::instance->SaveAll();
}

void PlayerController::AutoSave() {
    SendMessage("Auto Saving...");
    SaveGame();
}

}  // namespace brindlecot
